/*
 * Follows the guided tour that a new player gets, from the first menu, which leads straight into
 * an escape, to the last hint, after which the menu is free. The constructor turns the tutorial on
 * before a test body runs, and finishFirstEscape brings the menu to the first hint. From there a
 * hint gives way to the next when its own control is used.
 */
#include "MenuFixture.h"
#include "game/database/TextDB.h"

namespace test {
namespace {

using namespace TextDB;

struct Tutorial : MenuFixture {
    Tutorial() { GameDB.TUTORIAL_MODE = true; }

    void finishFirstEscape() {
        GameDB.FIRSTTIMEPLAY = false;
        enterWithResults();
        // The box must not be there before the results have settled.
        EXPECT_FALSE(find("tutorial_box_4"));
        settle();
    }
};

TEST_F(Tutorial, TheFirstMenuOfANewGameGoesStraightIntoAnEscape) {
    GameDB.HERO_LEVEL[HeroId::Zu] = 2;
    enterMenu();
    EXPECT_EQ(Game::ActiveScene, SceneId::Level);
    EXPECT_EQ(GameDB.HERO_TOTALHP, 2);
    EXPECT_EQ(GameDB.COOLDOWN_ACTION1_BONUS, 0);
}

TEST_F(Tutorial, EachStepWaitsForItsOwnControlAndTheLastOneFreesTheMenu) {
    finishFirstEscape();
    const menu::TutorialBox& box = scene().tutorial;
    const auto& tab = scene().frame.tab;

    // Pairs each hint with the control that leads on: a part of the box, or the tab of the page to
    // visit next.
    const std::pair<std::string_view, const display::DisplayObject*> steps[] = {
        {TUTORIAL_SEQUENCE_MENU_HOME_1, box.textfield},
        {TUTORIAL_SEQUENCE_MENU_HOME_2, tab[MenuPage::Character]},
        {TUTORIAL_SEQUENCE_MENU_CHARACTER_1, box.click},
        {TUTORIAL_SEQUENCE_MENU_CHARACTER_2, tab[MenuPage::Customize]},
        {TUTORIAL_SEQUENCE_MENU_CUSTOMIZE_1, box.textfield},
        {TUTORIAL_SEQUENCE_MENU_CUSTOMIZE_2, tab[MenuPage::PowerUp]},
        {TUTORIAL_SEQUENCE_MENU_POWERUP_1, box.textfield},
        {TUTORIAL_SEQUENCE_MENU_POWERUP_2, box.textfield},
    };
    for (const auto& [text, control] : steps) {
        SCOPED_TRACE(text);
        const bool waitsForTab = std::ranges::count(tab, control) > 0;
        const int clicksBefore = clicks();
        for (const display::DisplayObject* other : menu::listOf(tab, scene().frame.btn_escape)) {
            if (other != control) tap(*other);
        }
        // The box itself is tapped only while a tab is awaited, since in the other steps that
        // could move the tour on.
        if (waitsForTab) tap(*box.box);
        back();
        ASSERT_TRUE(showsText(text));
        EXPECT_EQ(clicks(), clicksBefore);
        EXPECT_EQ(box.arrow_down->visible, waitsForTab);
        use(control);
    }
    EXPECT_FALSE(find("tutorial_box_4"));
    EXPECT_TRUE(saved().FIRSTTIMEPLAY_TUTORIAL_MENU_FINISHED);
    open(MenuPage::Home);
}

TEST_F(Tutorial, TheHintBlinksAndTheArrowBobsOverItsTab) {
    finishFirstEscape();
    const menu::TutorialBox& box = scene().tutorial;
    tap(*box.box);
    EXPECT_EQ(box.arrow_down->x, scene().frame.tab[MenuPage::Character]->x + 5);
    EXPECT_EQ(box.arrow_down->y, 220);
    // The arrow must not be the topmost target at its own place, or it would catch presses meant
    // for the tab.
    EXPECT_NE(onTopAt(box.arrow_down), box.arrow_down);

    // The arrow is 5 units higher after 44 frames and back at 220 after 44 + 35 + 10 = 89.
    step(44);
    EXPECT_EQ(box.arrow_down->y, 215);
    EXPECT_NEAR(box.click->alpha, 1, 1e-9);
    step(35);
    EXPECT_NEAR(box.click->alpha, 0, 1e-9);
    step(10);
    EXPECT_EQ(box.arrow_down->y, 220);
}

TEST_F(Tutorial, ARestartInTheMiddleShowsTheFirstStepAgain) {
    finishFirstEscape();
    tap("tutorial_box_4");

    launch();
    // The constructor ran before this launch, so the flag is set again.
    GameDB.TUTORIAL_MODE = true;
    enterMenu();
    EXPECT_TRUE(showsText(TUTORIAL_SEQUENCE_MENU_HOME_1));
}

} // namespace
} // namespace test
