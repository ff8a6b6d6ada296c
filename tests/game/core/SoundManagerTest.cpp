/*
 * Tests the sound manager, which keeps one entry per sound id, starts channels through the audio
 * device and runs volume tweens on a clock. Device and clock are stepped together by hand, 60
 * frames to a second, so the volumes in the middle of a fade are exact. A sound's entry, its
 * channel and its tween can end at different times, and most tests are about what the other two do
 * then.
 */
#include <gmock/gmock.h>

#include "game/ext/SoundManager.h"
#include "support/FakeAudio.h"

namespace test {
namespace {

using game::SoundError;
using testing::StrEq;
using testing::ThrowsMessage;

class SoundManagerTest : public testing::Test {
protected:
    // The long sounds outlast every fade below. The short one ends after 10 frames, so tests can
    // watch a channel finish.
    SoundManagerTest() {
        sounds.addSound("calm", std::make_shared<FakeSound>("calm", 1000));
        sounds.addSound("wild", std::make_shared<FakeSound>("wild", 1000));
        sounds.addSound("blip", std::make_shared<FakeSound>("blip", 10));
    }

    // The device moves first, then the clock, which is the order in which ends of sounds and tween
    // steps reach the manager.
    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            audio.update();
            clock.tick();
        }
    }

    // The volume the manager reports for the channel now; it throws if the id has no entry.
    double heard(const char* id) const { return sounds.getSoundTransform(id).volume; }

    FakeAudio audio;
    display::Clock clock;
    // Declared last, so that it is destroyed before the device and the clock it uses.
    game::SoundManager sounds{audio, clock, platform::Bus::Music};
};

TEST_F(SoundManagerTest, OnlyTheLatestChannelOfAnIdIsTracked) {
    sounds.playSound("blip");
    step(6);
    // The first channel ends at frame 10, while the second, started at frame 6 with two rounds of
    // 10, runs to frame 26. The end of the first must not clear the entry.
    sounds.playSound("blip", 1, 2);
    step(6);
    EXPECT_TRUE(sounds.soundIsPlaying("blip")) << "the end of the first channel took the second's entry";
    step(14);
    EXPECT_FALSE(sounds.soundIsPlaying("blip"));

    sounds.playSound("blip", 0.25);
    sounds.playSound("blip", 0.75);
    // Only the second channel, at 0.75, is still tracked and stopped; the one at 0.25 plays on.
    sounds.stopAllSounds();
    ASSERT_TRUE(audio.playing("blip"));
    EXPECT_EQ(audio.playing("blip")->transform().volume, 0.25);
}

TEST_F(SoundManagerTest, MutingKeepsTheVolumeAskedFor) {
    sounds.muteAll();
    sounds.playSound("calm", 0.8, 1, -1);
    EXPECT_EQ(heard("calm"), 0);
    EXPECT_EQ(sounds.getSoundTransform("calm").panning, -1);

    // The tween keeps running while muted: halfway from 0.8 to 0 is 0.4, which is heard only once
    // the mute is lifted. The panning of -1 is back at the centre by then.
    sounds.tweenVolume("calm", 0, 1);
    step(30);
    EXPECT_EQ(heard("calm"), 0);
    sounds.muteAll(false);
    EXPECT_DOUBLE_EQ(heard("calm"), 0.4);
    EXPECT_EQ(sounds.getSoundTransform("calm").panning, 0);

    sounds.muteAll();
    // Setting a global volume makes the sound audible again but leaves the muted state as it was,
    // so the two must not be taken for one.
    sounds.setGlobalVolume(1);
    EXPECT_EQ(heard("calm"), 1);
    EXPECT_TRUE(sounds.isMuted());
}

TEST_F(SoundManagerTest, ACrossFadeSwapsTheTwoAndStopsTheOld) {
    sounds.playSound("calm");
    // Over one second the old sound goes from 1 to 0 and the new one from 0 to 0.5, so frame 30
    // finds them at 0.5 and 0.25.
    sounds.crossFade("calm", "wild", 1, 0.5, 1000);
    step(30);
    EXPECT_DOUBLE_EQ(heard("calm"), 0.5);
    EXPECT_DOUBLE_EQ(heard("wild"), 0.25);
    step(30);
    EXPECT_FALSE(audio.playing("calm"));
    EXPECT_FALSE(sounds.soundIsPlaying("calm"));
    EXPECT_EQ(heard("wild"), 0.5);
}

TEST_F(SoundManagerTest, FadingBackNeitherRestartsNorLosesTheSound) {
    sounds.playSound("calm");
    sounds.crossFade("calm", "wild", 1);
    step(30);
    // The fade is turned round halfway, while both sounds still have entries. Calm must rise from
    // where it is, and the first fade's plan to stop it must be dropped.
    sounds.crossFade("wild", "calm", 1);
    step(60);
    EXPECT_EQ(audio.timesPlayed("calm"), 1);
    EXPECT_EQ(heard("calm"), 1);
    EXPECT_FALSE(sounds.soundIsPlaying("wild"));
}

TEST_F(SoundManagerTest, MusicOffHoldsAgainstARunningFade) {
    sounds.playSound("calm");
    sounds.crossFade("calm", "wild", 1);
    step(10);
    // The running fade would raise wild again on the next frame unless the global volume also ends
    // or overrides it. The old sound still has to be stopped at its end.
    sounds.setGlobalVolume(0);
    step(10);
    EXPECT_EQ(heard("calm"), 0);
    step(60);
    EXPECT_EQ(heard("wild"), 0);
    EXPECT_FALSE(sounds.soundIsPlaying("calm"));
}

TEST_F(SoundManagerTest, ATweenEndsWithItsEntryOrItsSuccessor) {
    sounds.playSound("calm");
    sounds.tweenVolume("calm", 0, 3);
    step(10);
    sounds.tweenVolume("calm", 1, 1);
    // Longer than the 180 frames of the first tween, which would have pulled the volume to 0 if
    // the second had not replaced it.
    step(200);
    EXPECT_EQ(heard("calm"), 1);

    sounds.tweenVolume("calm", 0, 3);
    sounds.stopSound("calm");
    // Stopping a sound must take its tween off the clock, or the tween would go on to fade the
    // next sound played under the same id.
    EXPECT_EQ(clock.size(), 0U);
    sounds.playSound("calm");
    step(200);
    EXPECT_EQ(heard("calm"), 1);
}

TEST_F(SoundManagerTest, NoFreeChannelIsNoError) {
    sounds.playSound("calm");
    // The device gives out no channel now. Neither call may throw or leave an entry behind.
    audio.busy = true;
    sounds.playSound("blip");
    sounds.crossFade("calm", "wild");
    EXPECT_FALSE(sounds.soundIsPlaying("blip"));
    EXPECT_FALSE(sounds.soundIsPlaying("wild"));
}

TEST_F(SoundManagerTest, RemovingASoundLetsItPlayOnUntracked) {
    sounds.playSound("blip");
    sounds.removeSound("blip");
    EXPECT_FALSE(sounds.soundIsAdded("blip"));
    EXPECT_FALSE(sounds.soundIsPlaying("blip"));
    EXPECT_TRUE(audio.playing("blip"));
    // Lets the channel end after its entry is gone, which must do no harm.
    step(10);
}

TEST_F(SoundManagerTest, MisuseIsNamed) {
    // An id registered with a null sound can be added, but playing it gives the same error as an
    // unknown id.
    sounds.addSound("hollow", nullptr);
    const std::pair<std::function<void()>, const char*> cases[]{
        {[&] { sounds.removeSound("x"); }, "The sound you are trying to remove is not in the sound manager"},
        {[&] { sounds.playSound("hollow"); },
         "The sound you are trying to play (hollow) is not in the Sound Manager. Try adding it to the Sound "
         "Manager first."},
        {[&] { sounds.setVolume("calm", 1); }, "This sound (id = calm ) is not currently playing"},
        {[&] { sounds.crossFade("calm", "wild"); }, "This sound (id = calm ) is not currently playing"},
        {[&] { sounds.getSoundChannel("calm"); },
         "You are trying to get a non-existent soundChannel. Play the sound first in order to assign a "
         "channel."},
        {[&] { sounds.getSoundTransform("calm"); },
         "You are trying to get a non-existent soundTransform. Play the sound first in order to assign a "
         "transform."},
        {[&] { sounds.getSoundVolume("calm"); },
         "You are trying to get a non-existent volume. Play the sound first in order to assign a volume."},
    };
    for (const auto& [misuse, message] : cases) {
        EXPECT_THAT(misuse, ThrowsMessage<SoundError>(StrEq(message)));
    }
    // The failed cross-fade had already started the new sound, silently, before it found that the
    // old one was not playing.
    EXPECT_EQ(heard("wild"), 0);
}

} // namespace
} // namespace test
