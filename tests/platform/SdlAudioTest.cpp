/*
 * Runs SdlAudio on drivers picked by name through an SDL hint, which has to be set before the
 * object is built. One name matches no driver, "disk" writes the mix to a file and "dummy" plays
 * to nowhere. Completions are counted in a plain int by callbacks, while the tests sleep and call
 * update() to let time pass.
 */
#include <thread>

#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/AssetError.h"
#include "platform/sdl/SdlAudio.h"
#include "support/TemporaryFolder.h"

namespace platform {
namespace {

const std::filesystem::path kSounds = BRAKKO_ASSET_DIR "/assets_sound";

// Gives up after 3000 waits of 10 ms, about 30 seconds, and returns the same way as on success, so
// callers check the count themselves. The count is taken by reference because the callbacks change
// it during the loop.
void waitForNotice(Audio& audio, const int& completions) {
    for (int wait = 0; completions == 0 && wait < 3000; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        audio.update();
    }
}

TEST(SdlAudio, WithoutADeviceChannelsStillKeepTimeAndEffectsLeaveTheMusicItsOwn) {
    // Override priority makes the hint win over an SDL_AUDIODRIVER set in the environment.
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

    // Each of these repeats 10000 times, so none gives its channel back and play() ends the loop
    // by returning null.
    while (audio.play(click, counted(10000))) {
    }
    EXPECT_TRUE(audio.play(click, {.bus = Bus::Music}));

    waitForNotice(audio, completions);
    // The stopped sound adds nothing and the endless ones are still running, which leaves the
    // single repetition. Had the second stop() hit it, the count would be 0.
    EXPECT_EQ(completions, 1);
}

TEST(SdlAudio, EffectsThatPileUpAreLoudButDoNotClip) {
    const test::TemporaryFolder folder;
    const std::filesystem::path recording = folder.path() / "mix.raw";
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
    SDL_setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    {
        // This scope ends the audio, and with it the writing, before the recording is read.
        SdlAudio audio;
        const auto explosion = audio.loadSound(kSounds / "sfx_explosion.wav");
        int completions = 0;
        for (int i = 0; i < 6; ++i) audio.play(explosion, {.onComplete = [&] { ++completions; }});
        waitForNotice(audio, completions);
    }

    int peak = 0;
    std::ifstream file(recording, std::ios::binary);
    for (Sint16 sample = 0; file.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
        peak = std::max(peak, std::abs(sample));
    }
    // The peak must lie between 26214 and 29162 of 32767. A missing or empty recording leaves it
    // at 0 and fails here.
    EXPECT_GT(peak, 0.8 * SDL_MAX_SINT16);
    EXPECT_LT(peak, 0.89 * SDL_MAX_SINT16);
}

TEST(SdlAudio, ASoundCutShortWhileItPlaysIsNamedAndKillsNothing) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const test::TemporaryFolder folder;
    const std::filesystem::path copy = folder.path() / "music.wav";
    std::filesystem::copy_file(kSounds / "bgm_combotime.wav", copy);
    SdlAudio audio;
    const auto music = audio.loadSound(copy);
    int completions = 0;
    audio.play(music, {.bus = Bus::Music, .onComplete = [&] { ++completions; }});
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    audio.update();

    // Only the copy is cut, so the asset stays whole for other tests.
    std::filesystem::resize_file(copy, 1000);
    EXPECT_THAT(
        [&] {
            for (int wait = 0; wait < 300; ++wait) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                audio.update();
            }
        },
        testing::ThrowsMessage<AssetError>(
            testing::HasSubstr("music.wav: it was cut short while it played")));
    EXPECT_EQ(completions, 0);
}

} // namespace
} // namespace platform
