/*
 * Enters the pause by its control or by a loss of focus, then works the page by tapping its
 * buttons. What must stand still is compared before and after a stretch of frames, while settings
 * are read back from the lit buttons, the playing sounds and GameDB. The fixture's pause() runs
 * two frames, one with the control held and one after, so the page is up when it returns, provided
 * the pause was granted.
 */
#include "LevelTest.h"

namespace game {
namespace {

using Pause = LevelTest;

TEST_F(Pause, FreezesTheStageUntilResume) {
    startOnBareFloor();
    const Actor& guard = place(ActorKind::Assaulter, 440, 134);
    pause();
    ASSERT_EQ(level().gameState, GameState::Pause);
    // Returns values, not references, so the first snapshot keeps its numbers while the guard and
    // the clips live on.
    const auto snapshot = [&] {
        return std::tuple(guard.x, guard.actorArt[ActorAction::Run]->currentFrame(),
                          hero().heroArt[HeroAction::Run]->currentFrame(), scoreEarned());
    };
    const auto frozen = snapshot();
    run(101);
    EXPECT_EQ(snapshot(), frozen);

    tap("btn_resume");
    run(3);
    EXPECT_FALSE(find("bg_pause"));
    EXPECT_LT(guard.x, std::get<0>(frozen));
    EXPECT_TRUE(guard.actorArt[ActorAction::Run]->isPlaying());
}

TEST_F(Pause, AControlReleasedMeanwhileIsNoLongerHeld) {
    startOnBareFloor();
    hold(Control::Shoot);
    pause();
    letGo(Control::Shoot);
    run();
    tap("btn_resume");
    // The count must stay at zero from the start, so this covers the frames before the pause as
    // well as the 200 after it.
    run(200);
    EXPECT_EQ(audio.timesPlayed("sfx_shotnormal"), 0);
}

TEST_F(Pause, ShowsTheMissionsWithTheirProgress) {
    startOnBareFloor();
    // The jump mission is past its goal on purpose: 95 of 80 must be shown as "80 / 80" with a
    // full bar.
    GameDB.MISSION = {{{MissionType{Risk::Lowrisk, MissionKind::SpareScientists}, 1, 12},
                       {MissionType{Risk::Mediumrisk, MissionKind::Jump}, 95, 80},
                       {MissionType{Risk::Highrisk, MissionKind::AvoidTraps}, 7, 100}}};
    pause();
    EXPECT_THAT(texts(), testing::IsSupersetOf(
                             {"HAVE MERCY I", "Jump 80 times in single escape", "1 / 12", "80 / 80"}));

    std::vector<int> frames;
    // Other clips are on display too, so the bars are picked by the name of their texture; they
    // come in the order of the missions.
    for (const display::Clip* clip : all<display::Clip>()) {
        if (clip->texture()->name.starts_with("progressbar")) frames.push_back(clip->currentFrame());
    }
    EXPECT_THAT(frames, testing::ElementsAre(4, 49, 4));
}

TEST_F(Pause, SwitchesMusicAndSound) {
    startOnBareFloor();
    pause();
    const PausePage& page = view().pausePage;
    tap(*page.music.btn_off);
    EXPECT_EQ(audio.playing("bgm_level")->transform().volume, 0);
    EXPECT_TRUE(page.music.lit_off->visible && !page.music.lit_on->visible && page.sound.lit_on->visible);

    // The music is still off here, so this also shows that the two switches work apart from each
    // other.
    tap(*page.sound.btn_off);
    EXPECT_EQ(audio.playing("sfx_click")->transform().volume, 0);
    tap(*page.sound.btn_on);
    EXPECT_EQ(audio.playing("sfx_click")->transform().volume, 1);
    tap(*page.music.btn_on);
    EXPECT_EQ(audio.playing("bgm_level")->transform().volume, 1);
}

TEST_F(Pause, TheExitQueryBlocksThePageAndLeavesWithoutResults) {
    startOnBareFloor();
    pause();
    const PausePage& page = view().pausePage;
    tap(*page.btn_home);
    tap(*page.music.btn_off);
    // Aims one unit inside the corner of the button, so the query must block the page right up to
    // there.
    tap({page.btn_resume->bounds().right() - 1, page.btn_resume->bounds().bottom() - 1});
    EXPECT_EQ(GameDB.GAMEVOLUMEBGM, 1);
    EXPECT_EQ(level().gameState, GameState::Pause);
    tap(*page.btn_no);
    EXPECT_FALSE(page.inQueryExit());

    GameDB.BACKFROMSTAGE = true;
    tap(*page.btn_home);
    tap(*page.btn_yes);
    EXPECT_EQ(Game::ActiveScene, SceneId::Menu);
    finishLoading();
    // An escape that is left through the page must not be counted.
    EXPECT_EQ(GameDB.ESCAPECOUNT, 0);
}

TEST_F(Pause, FollowsALossOfFocusButNotTheButtonOfADeadHero) {
    startOnBareFloor();
    app().deactivate();
    app().activate();
    run(5);
    EXPECT_TRUE(find("bg_pause"));
    tap("btn_resume");

    // The state is still Start after the death, so it is the dead hero that makes the control do
    // nothing.
    die();
    pause();
    EXPECT_EQ(level().gameState, GameState::Start);
}

} // namespace
} // namespace game
