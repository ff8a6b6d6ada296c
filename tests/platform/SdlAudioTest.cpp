#include <thread>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/AssetError.h"
#include "platform/sdl/SdlAudio.h"

namespace platform {
namespace {

const std::filesystem::path kSounds = BRAKKO_ASSET_DIR "/assets_sound";

TEST(SdlAudio, WithoutADeviceChannelsStillKeepTimeAndEffectsLeaveTheMusicItsOwn) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no such driver", SDL_HINT_OVERRIDE);
    SdlAudio audio;
    const auto click = audio.loadSound(kSounds / "sfx_click.wav");
    EXPECT_THROW(audio.loadSound(kSounds / "sfx_none.wav"), AssetError);

    int completions = 0;
    const auto counted = [&](int repetitions) {
        return Playback{.repetitions = repetitions, .onComplete = [&] { ++completions; }};
    };
    const auto stopped = audio.play(click, counted(1));
    stopped->stop();
    audio.play(click, counted(1));
    // The stopped channel's place has been taken, so this must reach nothing.
    stopped->stop();

    while (audio.play(click, counted(10000))) {
    }
    EXPECT_TRUE(audio.play(click, {.bus = Bus::Music}));

    for (int wait = 0; completions == 0 && wait < 3000; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        audio.update();
    }
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace platform
