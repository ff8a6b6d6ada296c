#include "platform/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include <SDL_mixer.h>

#include "platform/WaveFile.h"
#include "platform/sdl/Sdl.h"

namespace platform {
namespace {

constexpr int kBufferSamples = 1024;
/// The channels are mixed this much too quietly, so that their sum has room; limit() makes up for it.
constexpr int kHeadroom = 2;

struct SdlSound : Sound {
    explicit SdlSound(const std::filesystem::path& path) : file(path) {}

    WaveFile file;
    /// The mixer only reads the samples, and leaves them to their owner.
    SdlOwner<Mix_Chunk, Mix_FreeChunk> chunk{Mix_QuickLoad_RAW(const_cast<Uint8*>(file.samples().data()),
                                                               static_cast<Uint32>(file.samples().size()))};
};

/// The format is fixed to that of the baked sounds, so that they play straight from their files.
bool openMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(WaveFile::kSampleRate, AUDIO_S16LSB, WaveFile::kChannels, kBufferSamples, nullptr,
                            0) == 0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

/// Rounds off the peaks of effects that pile up, which would otherwise clip. It runs on the mixer's thread.
void limit(void* /*context*/, Uint8* stream, int bytes) {
    constexpr double kKnee = 0.6 * SDL_MAX_SINT16;
    constexpr double kRoom = 0.28 * SDL_MAX_SINT16;
    for (Sint16& sample : std::span(reinterpret_cast<Sint16*>(stream), bytes / sizeof(Sint16))) {
        double level = std::abs(sample * kHeadroom);
        if (level > kKnee) level = kKnee + kRoom * std::tanh((level - kKnee) / kRoom);
        sample = static_cast<Sint16>(std::copysign(level, sample));
    }
}

Uint8 scaled(double share, int full) {
    return static_cast<Uint8>(std::lround(std::clamp(share, 0.0, 1.0) * full));
}

} // namespace

class SdlAudio::Voice : public Channel {
public:
    Voice(int channel, std::shared_ptr<Sound> sound, std::function<void()> onComplete)
        : channel_(channel), sound_(std::move(sound)), onComplete_(std::move(onComplete)) {}

    SoundTransform transform() const override { return transform_; }

    void setTransform(SoundTransform transform) override {
        transform_ = transform;
        if (ended()) return;
        Mix_Volume(channel_, scaled(transform.volume, MIX_MAX_VOLUME / kHeadroom));
        Mix_SetPanning(channel_, scaled(1 - transform.panning, 255), scaled(1 + transform.panning, 255));
    }

    void stop() override {
        if (!ended()) Mix_HaltChannel(channel_);
        sound_.reset();
    }

    bool ended() const { return !sound_; }

    void unloadPlayed() const {
        if (!ended()) static_cast<const SdlSound&>(*sound_).file.unload();
    }

    void noticeEnd() {
        if (ended() || Mix_Playing(channel_)) return;
        sound_.reset();
        if (const auto notice = std::exchange(onComplete_, nullptr)) notice();
    }

private:
    int channel_;
    std::shared_ptr<Sound> sound_;
    std::function<void()> onComplete_;
    SoundTransform transform_;
};

SdlAudio::SdlAudio() {
    if (!openMixer()) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!openMixer()) throw SdlError("cannot start the mixer");
    }
    Mix_AllocateChannels(kChannels);
    Mix_SetPostMix(limit, nullptr);
}

SdlAudio::~SdlAudio() {
    for (const auto& voice : voices_) {
        if (voice) voice->stop();
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<Sound> SdlAudio::loadSound(const std::filesystem::path& file) {
    return std::make_shared<SdlSound>(file);
}

std::shared_ptr<Channel> SdlAudio::play(const std::shared_ptr<Sound>& sound, Playback playback) {
    const auto [first, end] =
        playback.bus == Bus::Music ? std::pair(0, kMusicChannels) : std::pair(kMusicChannels, kChannels);
    for (int channel = first; channel < end; ++channel) {
        std::shared_ptr<Voice>& voice = voices_[channel];
        if (voice && !voice->ended()) continue;

        voice = std::make_shared<Voice>(channel, sound, std::move(playback.onComplete));
        // The volume comes first, or a sound that should start silent would click.
        voice->setTransform(playback.transform);
        Mix_PlayChannel(channel, static_cast<SdlSound&>(*sound).chunk.get(),
                        std::max(playback.repetitions, 1) - 1);
        return voice;
    }
    return nullptr;
}

void SdlAudio::update() {
    // The effects are small, and stay in memory once they have been heard.
    for (const auto& music : std::span(voices_).first(kMusicChannels)) {
        if (music) music->unloadPlayed();
    }
    // The list is copied because a notice may start another sound.
    for (const auto& voice : std::array(voices_)) {
        if (voice) voice->noticeEnd();
    }
}

} // namespace platform
