/*
 * Takes the hero through the teleporter and checks what reaches the next stage, the records and
 * the achievements. walkIntoTeleporter stops when the teleporter activates, which leaves a test
 * time to add coins or note totals; awaitNextStage then runs the rest and completes the loading.
 * After the last stage the way leads to the comic or back to the first stage, depending on
 * GAMECOMPLETED.
 */
#include "LevelTest.h"

namespace game {
namespace {

class Exit : public LevelTest {
protected:
    void walkIntoTeleporter() {
        bringOnTeleporter();
        runUntil([&] { return view().exit.ActivateTeleporter; });
    }

    void awaitNextStage() {
        runUntil(GameState::Idle);
        finishLoading();
    }
};

TEST_F(Exit, TheTeleporterComesFiveMetresLateAndTheHeroWalksIn) {
    startOnBareFloor();
    GameDB.CURRENTDISTANCESTAGE = 450;
    runUntil([&] { return view().exit.TeleporterExist; });
    EXPECT_EQ(GameDB.CURRENTDISTANCESTAGE, 455);

    hold(Control::JumpUp);
    // The leading 1 counts the frame in which the teleporter appeared. The first stop comes at 179
    // and the activation 128 frames later, at 307.
    const int toFirstStop = 1 + runUntil([&] { return view().mapspeed == 0; });
    EXPECT_EQ(toFirstStop, 179);
    EXPECT_EQ(toFirstStop + runUntil([&] { return view().exit.ActivateTeleporter; }), 307);
    EXPECT_EQ(runUntil([&] { return !hero().visible; }), 8);
    // The jump button has been held all along, so the silence shows that it is ignored during the
    // walk.
    EXPECT_EQ(audio.timesPlayed("sfx_jump"), 0);
}

TEST_F(Exit, CarriesTheEscapeOverWithWhatWasStillRollingIn) {
    startOnBareFloor();
    int& collected = mission(MissionKind::CollectChips);
    setHealth(4);
    hero().HP = 1;
    walkIntoTeleporter();
    // A hundred coins of 4 chips make 400. Two frames later the display is still counting, yet the
    // next stage has to show the full sum.
    for (int i = 0; i < 100; ++i) dropOnHero(ParticleKind::coin_4);
    run(2);
    const int score = scoreEarned();
    const int metres = view().hud.meter_current;
    awaitNextStage();

    EXPECT_EQ(GameDB.STAGE_ACTIVE, StageId::Stage_2);
    EXPECT_EQ(level().gameState, GameState::PreStart);
    EXPECT_EQ(view().hud.coin_current, 400);
    EXPECT_EQ(collected, 400);
    EXPECT_EQ(view().hud.score_current, score);
    EXPECT_EQ(view().hud.meter_current, metres);
    EXPECT_EQ(GameDB.CURRENTDISTANCESTAGE, 0);
    EXPECT_EQ(hero().HP, 4);
    // The music plays on across the stages and is not started a second time.
    EXPECT_EQ(audio.timesPlayed("bgm_level"), 1);
}

TEST_F(Exit, WhatIsCarriedOverStaysWithinTheCaps) {
    startEscape();
    GameDB.CURRENTCOININSTAGE = 999'990;
    GameDB.CURRENTSCORE = 9'999'990;
    // Enters the level again so that it takes up the totals just set. They sit 9 below their caps,
    // so the 400 chips would push the coins well past 999,999.
    enter(SceneId::Level);
    finishCountdown();
    walkIntoTeleporter();
    for (int i = 0; i < 100; ++i) dropOnHero(ParticleKind::coin_4);
    awaitNextStage();
    EXPECT_THAT(texts(), testing::IsSupersetOf({"999999", "9999999"}));
}

TEST_F(Exit, UnlocksSavesAndReportsAStageOnlyOnce) {
    services.games.supported = services.games.isSignedIn = true;
    // The second pass finds the stage already unlocked and writes nothing, and the achievements
    // still count 1.
    for (const int saves : {1, 0}) {
        startOnBareFloor(StageId::Stage_3);
        const int writes = records.writes;
        walkIntoTeleporter();
        awaitNextStage();
        EXPECT_FALSE(GameDB.STAGE_LOCKED[StageId::Stage_4]);
        EXPECT_EQ(records.writes - writes, saves);
        EXPECT_EQ(services.unlocked(Achievement::ReachStage4), 1);
        EXPECT_EQ(services.unlocked(Achievement::ClearThreeStages), 1);
    }
}

TEST_F(Exit, TheLastStageEndsInTheComicTheFirstTime) {
    services.games.supported = services.games.isSignedIn = true;
    startOnBareFloor(StageId::Stage_5);
    mission(MissionKind::Jump) = MissionSlot().PROGRESS_REQUIREMENT;
    walkIntoTeleporter();
    runUntil(GameState::End);
    EXPECT_TRUE(GameDB.GAMECOMPLETED && GameDB.MISSION[Risk::Lowrisk].CLEAR && audio.playing("bgm_menu"));
    EXPECT_EQ(services.unlocked(Achievement::CompleteGame), 1);

    // The panel has counted once already, since its handler follows the level's.
    int count = 1;
    const std::pair<int, const char*> timeline[] = {
        {30, "comic5"}, {370, "comic6"}, {710, "comic7"}, {1050, "comic8"}};
    for (const auto& [opaqueAt, opaque] : timeline) {
        // Runs just the difference to the next checkpoint: 30 - 1 = 29 frames at first, then 340
        // each time. Afterwards count stands at 1050.
        run(opaqueAt - std::exchange(count, opaqueAt));
        for (const auto& [frame, picture] : timeline)
            EXPECT_NEAR(find(picture)->alpha, picture == opaque, 1e-9);
    }
    tap({225, 150});
    back();
    // The tap and the back key take the 2 frames and do not shorten the comic, which still ends at
    // 1670.
    EXPECT_EQ(count + 2 + runUntil([] { return Game::ActiveScene == SceneId::Menu; }), 1670);
    finishLoading();
    EXPECT_EQ(GameDB.ESCAPECOUNT, 1);
}

TEST_F(Exit, AfterThatItLeadsBackToTheFirstStageWithTheRichestCoins) {
    // Set beforehand so that the comic is skipped and the loop back to the first stage is taken.
    GameDB.GAMECOMPLETED = true;
    startOnBareFloor(StageId::Stage_5);
    walkIntoTeleporter();
    awaitNextStage();
    EXPECT_EQ(GameDB.STAGE_ACTIVE, StageId::Stage_1);
    EXPECT_TRUE(GameDB.STAGE_5_CLEARED);
    EXPECT_EQ(GameDB.COIN_LEVEL, CoinLevel::Coin_Level_4);
}

} // namespace
} // namespace game
