/*
 * Lands hits through the fixture and follows the combo counter, the fever it leads to and the
 * music that changes with it. The expected frame counts include the frames that landHits itself
 * uses, one for each hit.
 */
#include "LevelTest.h"

namespace game {
namespace {

using Combo = LevelTest;

TEST_F(Combo, EndsAfter600FramesWithoutAHitOrWithAHitTaken) {
    startOnBareFloor();
    setHealth(4);
    landHits(1);
    // A single hit does not run out: after 700 frames the next one still makes it 2 HITS.
    run(700);
    landHits(1);
    EXPECT_TRUE(showsText("2 HITS"));
    // The frame of the hit itself is the first of the 600.
    EXPECT_EQ(runUntil([&] { return view().combo.combohit == 0; }), 599);
    EXPECT_FALSE(showsText("2 HITS"));

    landHits(5);
    placeOnHero(ActorKind::Assaulter);
    run();
    EXPECT_EQ(view().combo.combohit, 0);
    EXPECT_EQ(runUntil([&] { return !showsText("5 HITS"); }), 19);
}

TEST_F(Combo, TheThirtiethHitStartsAFeverOf1200Frames) {
    startOnBareFloor();
    int& fevers = mission(MissionKind::FeverTimes);
    landHits(29);
    EXPECT_FALSE(view().combo.inComboTime);
    landHits(1);
    EXPECT_TRUE(showsText("30 HITS"));
    EXPECT_EQ(view().mapspeed, 5);
    EXPECT_EQ(fevers, 1);

    bringOnTeleporter();
    landHits(99);
    EXPECT_EQ(fevers, 1);
    EXPECT_TRUE(find("textcombotime_middle") && audio.playing("bgm_combotime") &&
                !audio.playing("bgm_level"));
    EXPECT_FALSE(view().exit.TeleporterExist);

    // The thirtieth hit, the teleporter call and the 99 later hits have used 1 + 1 + 99 = 101
    // frames. Hits during a fever therefore do not prolong it.
    EXPECT_EQ(runUntil([&] { return !view().combo.inComboTime; }), 1200 - 101);
    EXPECT_EQ(view().exit.teleporter_maxspeed, 4 + 3);
    run(100);
    EXPECT_FALSE(find("comboflash") || find("textcombotime_end") || audio.playing("bgm_combotime"));
    EXPECT_EQ(audio.playing("bgm_level")->transform().volume, 1);
}

TEST_F(Combo, AFeverThatBeginsAsTheStageEndsLeavesTheNextStageItsMusic) {
    startOnBareFloor();
    landHits(30);
    enter(SceneId::Level);
    run(100);
    EXPECT_TRUE(audio.playing("bgm_level"));
    EXPECT_FALSE(audio.playing("bgm_combotime"));
}

TEST_F(Combo, FeverStartsItsMusicEvenAfterSilence) {
    audio.busy = true;
    startOnBareFloor();
    audio.busy = false;
    landHits(30);
    run(61);
    ASSERT_TRUE(audio.playing("bgm_combotime"));
    EXPECT_EQ(audio.playing("bgm_combotime")->transform().volume, 1);

    // The fever also has to end without trouble when no sound can be started.
    audio.busy = true;
    runUntil([&] { return !view().combo.inComboTime; });
}

} // namespace
} // namespace game
