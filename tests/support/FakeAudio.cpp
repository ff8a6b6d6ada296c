/*
 * Simulates playback by counting frames, without any sound. A sound's length comes from its file
 * size, play() turns it into a channel, and each update() takes one frame off and reports those
 * that run out.
 */
#include "support/FakeAudio.h"

#include <algorithm>

namespace test {

std::shared_ptr<platform::Sound> FakeAudio::loadSound(const std::filesystem::path& file) {
    // This is 2940 bytes, so a file of 29400 lasts 10 + 1 = 11 frames. The extra one keeps even a
    // tiny file playing for a frame.
    constexpr long long kBytesPerFrame = 44100 * 4 / 60;
    return std::make_shared<FakeSound>(file.stem(), std::filesystem::file_size(file) / kBytesPerFrame + 1);
}

std::shared_ptr<platform::Channel> FakeAudio::play(const std::shared_ptr<platform::Sound>& sound,
                                                   platform::Playback playback) {
    if (busy) return nullptr;
    // Sounds must come from this class's loadSound(), as the cast is unchecked.
    const auto& fake = static_cast<const FakeSound&>(*sound);
    auto channel = std::make_shared<FakeChannel>();
    channel->id = fake.id;
    channel->framesLeft = fake.frames * std::max(playback.repetitions, 1);
    channel->playback = std::move(playback);
    ++timesPlayed_[fake.id];
    channels_.push_back(channel);
    return channel;
}

void FakeAudio::update() {
    // The loop runs over a copy because onComplete may call play(), which grows channels_. A
    // channel added that way loses its first frame in the next update().
    for (const auto& channel : std::vector(channels_)) {
        // A stopped channel already has 0 frames left, so it is dropped without a notice.
        if (channel->playing() && --channel->framesLeft == 0 && channel->playback.onComplete) {
            channel->playback.onComplete();
        }
    }
    std::erase_if(channels_, [](const auto& channel) { return !channel->playing(); });
}

int FakeAudio::timesPlayed(const std::string& id) const {
    const auto found = timesPlayed_.find(id);
    return found == timesPlayed_.end() ? 0 : found->second;
}

const FakeChannel* FakeAudio::playing(const std::string& id) const {
    const auto found = std::find_if(channels_.rbegin(), channels_.rend(), [&](const auto& channel) {
        return channel->id == id && channel->playing();
    });
    return found == channels_.rend() ? nullptr : found->get();
}

} // namespace test
