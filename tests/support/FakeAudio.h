#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace test {

/// A sound is known by its file's name and lasts a whole number of frames.
struct FakeSound : platform::Sound {
    FakeSound(std::string name, long long length) : id(std::move(name)), frames(length) {}

    std::string id;
    long long frames;
};

struct FakeChannel : platform::Channel {
    std::string id;
    platform::Playback playback;
    long long framesLeft = 0;

    bool playing() const { return framesLeft > 0; }
    platform::SoundTransform transform() const override { return playback.transform; }
    void setTransform(platform::SoundTransform transform) override { playback.transform = transform; }
    void stop() override { framesLeft = 0; }
};

/// Records what is played. Each update() is one frame of its time.
class FakeAudio : public platform::Audio {
public:
    /// While set, play() finds no free channel.
    bool busy = false;

    std::shared_ptr<platform::Sound> loadSound(const std::filesystem::path& file) override;
    std::shared_ptr<platform::Channel> play(const std::shared_ptr<platform::Sound>& sound,
                                            platform::Playback playback) override;
    void update() override;

    int timesPlayed(const std::string& id) const;
    /// The newest channel that is still playing the sound, or null.
    const FakeChannel* playing(const std::string& id) const;

private:
    std::vector<std::shared_ptr<FakeChannel>> channels_;
    std::map<std::string, int> timesPlayed_;
};

} // namespace test
