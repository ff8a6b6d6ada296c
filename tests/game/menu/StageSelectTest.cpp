/*
 * Checks the overlay that btn_escape opens, where a stage is chosen and paid for before the escape
 * starts. The tests set the locks and the balance in GameDB before entering the menu, then choose
 * a stage and press go. Some change GameDB between those two steps, because go has to check the
 * lock and the balance anew.
 */
#include "MenuFixture.h"

namespace test {
namespace {

using enum StageId;

struct StageSelect : MenuFixture {
    // The locked picture takes the tap even for an open stage; its alpha is 1 just when the stage
    // is locked.
    void choose(StageId stage) { tap(*scene().selectstage.locked[stage]); }
};

TEST_F(StageSelect, OnlyAnOpenStageThatTheChipsCoverCanBeChosen) {
    GameDB.STAGE_LOCKED = {{false, true, false, false, true}};
    GameDB.TOTALCOIN = 150;
    enterMenu();
    tap("btn_escape");

    struct Case {
        StageId stage;
        bool lock, mark;
        StageId chosen;
    };
    const menu::StageSelect& overlay = scene().selectstage;
    // The cases build on each other: once Stage_3 is chosen, the refused taps on Stage_4 and
    // Stage_5 must leave it chosen.
    for (const Case c : {Case{Stage_2, true, false, Stage_1},
                         {Stage_3, false, false, Stage_3},
                         {Stage_4, false, true, Stage_3},
                         {Stage_5, true, false, Stage_3}}) {
        SCOPED_TRACE(numberOf(c.stage));
        EXPECT_EQ(overlay.locked[c.stage]->alpha == 1, c.lock);
        EXPECT_EQ(overlay.notenoughchips[c.stage]->visible, c.mark);
        choose(c.stage);
        EXPECT_EQ(GameDB.STAGE_ACTIVE, c.chosen);
        EXPECT_EQ(overlay.selected->x, overlay.locked[c.chosen]->x + 12);
    }
    // Five taps were made, so the three refused choices are silent.
    EXPECT_EQ(clicks(), 2);

    tap("selectstage_btnclose");
    tap("btn_escape");
    EXPECT_EQ(GameDB.STAGE_ACTIVE, Stage_1);
}

TEST_F(StageSelect, GoChargesTheStageWithoutSavingAndStartsTheEscapeThere) {
    GameDB.STAGE_LOCKED = {};
    GameDB.TOTALCOIN = 120;
    enterMenu();
    tap("btn_escape");
    choose(Stage_2);
    const int writes = records.writes;
    tap("selectstage_btngo");

    EXPECT_EQ(Game::ActiveScene, SceneId::Level);
    EXPECT_EQ(GameDB.STAGE_ACTIVE, Stage_2);
    // Stage_2 costs 50 chips: 120 - 50 = 70.
    EXPECT_EQ(GameDB.TOTALCOIN, 70);
    EXPECT_EQ(GameDB.HERO_TOTALHP, 1);
    EXPECT_EQ(records.writes, writes);
}

TEST_F(StageSelect, GoRefusesAStageThatIsNotOpen) {
    GameDB.STAGE_LOCKED = {};
    GameDB.TOTALCOIN = 50;
    enterMenu();
    tap("btn_escape");
    choose(Stage_2);
    // The 50 chips still cover the price, so the lock is the only reason to refuse.
    GameDB.STAGE_LOCKED[Stage_2] = true;

    tap("selectstage_btngo");
    EXPECT_EQ(Game::ActiveScene, SceneId::Menu);
    EXPECT_EQ(GameDB.TOTALCOIN, 50);
}

TEST_F(StageSelect, APressHeldFromBeforeItOpenedBuysNothing) {
    GameDB.STAGE_LOCKED = {};
    GameDB.TOTALCOIN = 1100;
    enterMenu();
    open(MenuPage::Character);

    hold(scene().character.btn_upgrade_on);
    tap("btn_escape");
    choose(Stage_5);
    letGo();
    settle();
    EXPECT_EQ(GameDB.TOTALCOIN, 1100);
}

TEST_F(StageSelect, GoRefusesAStageThatTheBalanceNoLongerCovers) {
    GameDB.STAGE_LOCKED = {};
    GameDB.TOTALCOIN = 500;
    enterMenu();
    tap("btn_escape");
    choose(Stage_5);
    GameDB.TOTALCOIN = 100;

    tap("selectstage_btngo");
    EXPECT_EQ(Game::ActiveScene, SceneId::Menu);
    EXPECT_EQ(GameDB.TOTALCOIN, 100);
}

} // namespace
} // namespace test
