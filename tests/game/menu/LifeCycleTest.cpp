/*
 * Follows the menu from one visit to the next: what it starts, what it counts once, and what
 * leaving it keeps or clears away, from an idle menu as well as during a load.
 */
#include "MenuFixture.h"

namespace test {
namespace {

using LifeCycle = MenuFixture;

TEST_F(LifeCycle, AMenuStartsItsServicesAndKeepsTheMusicAndMissionsOfTheLastOne) {
    services.supportAll();
    launch();
    enterMenu();
    EXPECT_EQ(scene().numChildren(), 468u);
    EXPECT_FALSE(services.banner.visible);
    EXPECT_EQ(services.count("rate.event"), 1);
    const MissionType mission = GameDB.MISSION[Risk::Highrisk].TYPE.value();

    enterMenu();
    EXPECT_EQ(GameDB.MISSION[Risk::Highrisk].TYPE, mission);
    EXPECT_TRUE(showsText(GameDB.missionFacts(mission).DESC));
    EXPECT_EQ(audio.timesPlayed("bgm_menu"), 1);
    EXPECT_EQ(GameDB.ESCAPECOUNT, 0);
}

TEST_F(LifeCycle, AMenuAfterAnEscapeChecksTheNetworkOnce) {
    enterWithResults();
    EXPECT_EQ(services.count("monitor.start"), 1);
    EXPECT_EQ(GameDB.ESCAPECOUNT, 1);
}

TEST_F(LifeCycle, BackWaitsForAnIdleMenuAndLeavesNothingOfItBehind) {
    GameDB.PLAYINTRODONE = true;
    enter(SceneId::Title);
    // Taken on the title before the first menu is entered, as the upper limit for what may remain
    // on the clock afterwards.
    const std::size_t onTheClock = stage().clock().size();
    enterMenu();

    // The tap starts a page change, so the first back meets a busy menu and is ignored.
    tap("btn_top_setting");
    back();
    ASSERT_EQ(Game::ActiveScene, SceneId::Menu);

    settle();
    back();
    finishLoading();
    EXPECT_EQ(Game::ActiveScene, SceneId::Title);
    EXPECT_TRUE(MenuScene::assets_menu.empty());
    EXPECT_LE(stage().clock().size(), onTheClock);
}

TEST_F(LifeCycle, BackWhileLoadingDropsTheLoadAndKeepsTheResultsForTheNextMenu) {
    enterMenu();
    GameDB.BACKFROMSTAGE = true;
    scene().changeScene(SceneId::Menu);
    ASSERT_FALSE(scene().LoadingDone);
    scene().refreshTotalCoin();

    back();
    step(120);
    EXPECT_EQ(Game::ActiveScene, SceneId::Title);
    EXPECT_TRUE(MenuScene::assets_menu.empty());
    EXPECT_EQ(GameDB.ESCAPECOUNT, 0);

    // The results flag has to outlive the dropped load, so this plain entry counts the escape.
    enterMenu();
    EXPECT_EQ(GameDB.ESCAPECOUNT, 1);
}

} // namespace
} // namespace test
