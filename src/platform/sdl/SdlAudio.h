#pragma once

#include <array>

#include "platform/Audio.h"

namespace platform {

/// Must outlive the sounds that it loads. Without an audio device it plays silently, but keeps time.
class SdlAudio : public Audio {
public:
    SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    std::shared_ptr<Sound> loadSound(const std::filesystem::path& file) override;
    std::shared_ptr<Channel> play(const std::shared_ptr<Sound>& sound, Playback playback) override;
    void update() override;

private:
    class Voice;

    static constexpr int kMusicChannels = 4;
    static constexpr int kChannels = 32;

    /// What each mixer channel plays, until its end has been noticed.
    std::array<std::shared_ptr<Voice>, kChannels> voices_;
};

} // namespace platform
