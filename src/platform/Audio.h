#pragma once

#include <filesystem>
#include <functional>
#include <memory>

namespace platform {

class Sound {
public:
    virtual ~Sound() = default;
};

struct SoundTransform {
    double volume = 1;
    /// From -1 (left) to 1 (right).
    double panning = 0;
};

/// One playback of a sound. It plays on when the handle is dropped, and is inert once it has ended.
class Channel {
public:
    virtual ~Channel() = default;
    virtual SoundTransform transform() const = 0;
    virtual void setTransform(SoundTransform transform) = 0;
    /// Ends the playback without a completion notice.
    virtual void stop() = 0;
};

/// Each bus has channels of its own, so that a burst of effects cannot keep the music from starting.
enum class Bus { Music, Effects };

struct Playback {
    Bus bus = Bus::Effects;
    int repetitions = 1;
    SoundTransform transform{};
    std::function<void()> onComplete{};
};

class Audio {
public:
    virtual ~Audio() = default;

    /// Throws AssetError.
    virtual std::shared_ptr<Sound> loadSound(const std::filesystem::path& file) = 0;

    /// Returns null when every channel of the bus is busy.
    virtual std::shared_ptr<Channel> play(const std::shared_ptr<Sound>& sound, Playback playback) = 0;

    /// Delivers the completion notices. It is called once before each frame.
    virtual void update() = 0;
};

} // namespace platform
