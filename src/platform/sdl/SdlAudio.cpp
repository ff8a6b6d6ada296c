#include "platform/sdl/SdlAudio.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <span>
#include <system_error>
#include <utility>

#include <SDL_mixer.h>
#include <sys/mman.h>

#include "platform/AssetError.h"
#include "platform/WaveFile.h"
#include "platform/sdl/Sdl.h"

namespace platform {
namespace {

constexpr int kBufferSamples = 1024;
/// The channels are mixed this much too quietly, so that their sum has room; limit() makes up for it.
constexpr int kHeadroom = 2;

/// A sound's file with what the mixer's thread found out about it.
struct Source {
    explicit Source(const std::filesystem::path& path) : file(path) {}

    WaveFile file;
    /// Set on the mixer's thread when the file no longer held what was to be played.
    mutable std::atomic<bool> cutShort = false;
};

/// Memory that reads as zeros and takes up none, since nothing ever writes to it.
class Silence {
public:
    explicit Silence(std::size_t bytes)
        : bytes_(bytes), start_(mmap(nullptr, bytes, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)) {
        if (start_ == MAP_FAILED)
            throw std::system_error(errno, std::generic_category(), "cannot hold a sound");
    }
    Silence(const Silence&) = delete;
    Silence& operator=(const Silence&) = delete;
    ~Silence() { munmap(start_, bytes_); }

    Uint8* data() const { return static_cast<Uint8*>(start_); }

private:
    std::size_t bytes_;
    void* start_;
};

/// The mixer plays a silence as long as the sound, which the channel's first effect, stream(), replaces with
/// the samples as they are read from the file. So a file that changes is read as it is, and never mapped.
struct SdlSound : Sound {
    explicit SdlSound(const std::filesystem::path& path)
        : source(std::make_shared<Source>(path)), silence(source->file.bytes()) {}

    std::shared_ptr<const Source> source;
    Silence silence;
    /// The mixer only reads the silence, and leaves it to its owner.
    SdlOwner<Mix_Chunk, Mix_FreeChunk> chunk{
        Mix_QuickLoad_RAW(silence.data(), static_cast<Uint32>(source->file.bytes()))};
};

/// Where a channel has got to in its sound. It belongs to the channel's effect, which ends with the channel.
struct Stream {
    std::shared_ptr<const Source> source;
    std::size_t position = 0;
};

/// Runs on the mixer's thread, once for each stretch of the sound that it mixes, in order; a sound that
/// repeats starts again at its head.
void stream(int /*channel*/, void* samples, int bytes, void* context) {
    Stream& played = *static_cast<Stream*>(context);
    const WaveFile& file = played.source->file;
    if (played.position >= file.bytes()) played.position = 0;
    if (!file.read(played.position,
                   std::span(static_cast<std::uint8_t*>(samples), static_cast<std::size_t>(bytes))))
        played.source->cutShort = true;
    played.position += static_cast<std::size_t>(bytes);
}

void endStream(int /*channel*/, void* context) {
    delete static_cast<Stream*>(context);
}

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

    /// Throws AssetError when its file was found cut short while it played.
    void checkWhole() const {
        if (ended()) return;
        const WaveFile& file = static_cast<const SdlSound&>(*sound_).source->file;
        if (static_cast<const SdlSound&>(*sound_).source->cutShort)
            throw AssetError(file.path().string(), "it was cut short while it played");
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

        // The samples come before the panning, which is an effect of the channel too.
        Mix_UnregisterAllEffects(channel);
        auto played = std::make_unique<Stream>(Stream{static_cast<SdlSound&>(*sound).source});
        if (Mix_RegisterEffect(channel, stream, endStream, played.get()) == 0) return nullptr;
        static_cast<void>(played.release());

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
    for (const auto& voice : voices_) {
        if (voice) voice->checkWhole();
    }
    // The list is copied because a notice may start another sound.
    for (const auto& voice : std::array(voices_)) {
        if (voice) voice->noticeEnd();
    }
}

} // namespace platform
