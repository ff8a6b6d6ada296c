/*
 * Lets the hero die and follows the wait, the zoom and the results panel, then leaves by the home
 * button or by a revive. Death first sets inGameOver, and the state turns to Over when the zoom is
 * done; dieAndWait covers that whole stretch. Chips from collect are still rolling into the
 * display for a while, so tests read either the stored total or the display once it has settled.
 */
#include "LevelTest.h"

namespace game {
namespace {

class GameOver : public LevelTest {
protected:
    void collect(int chips) {
        // Each coin is worth 2 chips, so an odd amount would come out one short.
        for (int i = 0; i < chips / 2; ++i) dropOnHero(ParticleKind::coin_2);
        run();
    }

    void dieAndWait() {
        die();
        runUntil(GameState::Over);
        // The panel comes to the front with the first frame of the new state.
        run();
    }

    // Checks the home button in stage coordinates, after zoom and offset. The same numbers have to
    // hold wherever the hero died.
    void expectPanelCoversTheView() {
        const display::Rect home = view().gameOver.btn_home->stageBounds();
        EXPECT_NEAR(home.x, 315, 1e-6);
        EXPECT_NEAR(home.y, 165, 1e-6);
    }
};

TEST_F(GameOver, WaitsZoomsAndShowsTheResults) {
    services.games.supported = services.games.isSignedIn = true;
    services.banner.supported = services.banner.ready = true;
    startOnBareFloor();
    EXPECT_FALSE(services.banner.visible);
    run(230);
    die();
    const int score = scoreEarned();

    // The hero's step notices the death in the frame after the hit.
    EXPECT_EQ(runUntil([&] { return level().inGameOver; }), 1 + 179);
    EXPECT_NE(level().children().back(), &view().controls);
    // With the 180 frames before it, the panel state is reached 239 frames after the hit.
    EXPECT_EQ(runUntil(GameState::Over), 59);
    EXPECT_NEAR(level().scaleX, 4, 1e-9);
    // At scale 4 the level's x of 30 lands on the left edge: 30 * 4 - 120 = 0.
    EXPECT_EQ(std::pair(level().x, level().y), std::pair(-120.0, -720.0));
    expectPanelCoversTheView();
    EXPECT_THAT(texts(), testing::IsSupersetOf({"20 M", "50"}));
    // No chips were collected, so there is nothing to pay a revive with.
    EXPECT_FALSE(view().gameOver.btn_revive_on->visible);
    EXPECT_THAT(services.games.scores, testing::ElementsAre(score));
    EXPECT_EQ(services.unlocked(Achievement::GameOver), 1);
    EXPECT_EQ(services.count("banner.showInterstitial"), 1);

    run(130);
    EXPECT_EQ(audio.playing("bgm_level")->transform().volume, 0);
}

TEST_F(GameOver, HomeHandsTheResultsToTheMenu) {
    startOnBareFloor();
    mission(MissionKind::Jump) = MissionSlot().PROGRESS_REQUIREMENT;
    dieAndWait();
    tap(*view().gameOver.btn_home);
    EXPECT_EQ(Game::ActiveScene, SceneId::Menu);
    finishLoading();
    EXPECT_EQ(GameDB.ESCAPECOUNT, 1);
    EXPECT_TRUE(GameDB.MISSION[Risk::Lowrisk].CLEAR);
    EXPECT_FALSE(GameDB.FIRSTTIMEPLAY || GameDB.MISSION[Risk::Highrisk].CLEAR || audio.playing("bgm_level"));
}

TEST_F(GameOver, EachReviveCostsMoreAndIsPaidFromTheEscapesChips) {
    GameDB.HERO_LEVEL[HeroId::Zu] = 2;
    startOnBareFloor(StageId::Stage_2);
    // Exactly the sum of the three prices: 650 falls to 525, then 325, then 0, so the last revive
    // takes the last chip.
    int chips = 125 + 200 + 325;
    collect(chips);
    const display::Button* firstHome = nullptr;
    std::size_t panelParts = 0;
    for (const int price : {125, 200, 325}) {
        dieAndWait();
        EXPECT_EQ(view().gameOver.revivecost, price);
        // Every death shows the panel that the first one built.
        if (!firstHome) {
            firstHome = view().gameOver.btn_home;
            panelParts = view().gameOver.children().size();
        }
        EXPECT_EQ(view().gameOver.btn_home, firstHome);
        EXPECT_EQ(view().gameOver.children().size(), panelParts);
        tap(*view().gameOver.btn_revive_on);
        ASSERT_EQ(level().gameState, GameState::Start);
        EXPECT_EQ(hero().HP, GameDB.HERO_TOTALHP);
        // The zoom has to be undone completely, or play would go on in a magnified, shifted level.
        EXPECT_EQ(std::tuple(level().x, level().y, level().scaleY), std::tuple(0, 0, 1));
        EXPECT_FALSE(find("bg_gameover"));

        // Gives the display time to count down and the music time to return before both are
        // checked.
        runUntil([&] { return !hero().isInvulnerable; });
        // Also lowers the expected amount for the next round, so this line must run once per
        // price.
        EXPECT_EQ(view().hud.coin_current, chips -= price);
        EXPECT_EQ(audio.playing("bgm_level")->transform().volume, 1);
        push(Control::JumpUp);
        EXPECT_EQ(hero().currentAction, HeroAction::Jump);
    }
}

TEST_F(GameOver, ThePanelIsInViewAfterPoisonOnATile) {
    startOnBareFloor(StageId::Stage_2);
    layRow(196);
    push(Control::JumpUp);
    runUntil([&] { return hero().currentAction == HeroAction::Run; });
    place(ActorKind::PoisonTrap, 110, 193);
    runUntil(GameState::Over);
    // The hero dies on a tile, higher up than on the floor, and the zoom has to follow without
    // moving the panel out of place.
    EXPECT_EQ(GameDB.GAMEOVER_HERO_POSITION_Y, 173);
    expectPanelCoversTheView();
}

TEST_F(GameOver, LosingTheFocusDuringTheZoomOpensNoPausePage) {
    startOnBareFloor();
    die();
    // Falls inside the zoom, which runs from frame 180 to 239 after the hit.
    run(200);
    app().deactivate();
    app().activate();
    EXPECT_FALSE(find("bg_pause"));
    runUntil(GameState::Over);
}

TEST_F(GameOver, ADeadHeroIsNotHealedBoardsNoSuitAndBringsOnNoTeleporter) {
    startOnBareFloor();
    die();
    // These three calls come after the death but before the panel, and none of them may take
    // effect on the hero or keep the game from ending.
    level().callNewsEvent(14);
    boardSuit();
    bringOnTeleporter();
    EXPECT_EQ(hero().HP, 0);
    EXPECT_FALSE(hero().isInPowerSuit);
    EXPECT_FALSE(view().exit.TeleporterExist);
    runUntil(GameState::Over);
}

TEST_F(GameOver, SilentMusicSurvivesADeathAndStartsWithTheRevive) {
    audio.busy = true;
    startOnBareFloor();
    collect(50);
    dieAndWait();
    // Sound becomes available only now, so the revive has to start the music rather than fade in
    // one that is already playing.
    audio.busy = false;
    tap(*view().gameOver.btn_revive_on);
    run(180);
    ASSERT_TRUE(audio.playing("bgm_level"));
    EXPECT_EQ(audio.playing("bgm_level")->transform().volume, 1);
}

TEST_F(GameOver, StoresWhatWasStillRollingIn) {
    startOnBareFloor();
    collect(800);
    dieAndWait();
    // Makes sure that chips and score are both still rolling; otherwise the stored totals below
    // would prove nothing.
    ASSERT_GT(std::min(view().hud.coin_gained, view().hud.score_gained), 0);
    EXPECT_EQ(GameDB.CURRENTCOININSTAGE, 800);
    EXPECT_EQ(GameDB.CURRENTSCORE, scoreEarned());
}

} // namespace
} // namespace game
