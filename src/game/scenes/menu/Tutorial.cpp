/*
 * Leads the player through the menu's pages with a text box, a blinking hint and a bobbing arrow.
 * showTutorialSequence puts up one step of kSteps and restarts the blink; animateTutorial moves
 * the animation on by one count with each call. setNextTutorialSequence advances only from steps
 * without a tab, while tutorialPointsAt tells whether the current step waits for a given page.
 * Going on from the last step records the tutorial as finished and saves.
 */
#include "game/Game.h"
#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/database/TextDB.h"
#include "game/scenes/menu/Builder.h"

namespace game {
namespace {

using namespace menu;
using namespace NameListDB;
namespace place = layout::tutorial;

struct Step {
    std::string_view text;
    /// A step that points at a tab waits for that tab; any other waits for a tap on the box.
    std::optional<MenuPage> tab{};
};

// Indexed by TutorialStep, so the rows must stand in the order of its values; the next step is
// found by adding one to the number.
constexpr EnumArray<TutorialStep, Step> kSteps{{
    {TextDB::TUTORIAL_SEQUENCE_MENU_HOME_1},
    {TextDB::TUTORIAL_SEQUENCE_MENU_HOME_2, MenuPage::Character},
    {TextDB::TUTORIAL_SEQUENCE_MENU_CHARACTER_1},
    {TextDB::TUTORIAL_SEQUENCE_MENU_CHARACTER_2, MenuPage::Customize},
    {TextDB::TUTORIAL_SEQUENCE_MENU_CUSTOMIZE_1},
    {TextDB::TUTORIAL_SEQUENCE_MENU_CUSTOMIZE_2, MenuPage::PowerUp},
    {TextDB::TUTORIAL_SEQUENCE_MENU_POWERUP_1},
    {TextDB::TUTORIAL_SEQUENCE_MENU_POWERUP_2},
}};

// Each of the two cycles starts again where its second span ends.
constexpr FrameSpan kHintFadesOut{31, 35};
constexpr FrameSpan kHintFadesIn{41, 45};
constexpr FrameSpan kArrowRises{11, 15};
// As long as the rise, so that the arrow ends each cycle at the height where it began.
constexpr FrameSpan kArrowSinks{26, 30};

} // namespace

void MenuScene::drawTutorialBox() {
    const Builder build(*this, place::kOrigin);
    tutorial = {.box = build.button(UI_TUTORIAL_BOX_4),
                .click = build.picture(UI_TUTORIAL_BOX_CLICK, place::kHint),
                .arrow_down = build.picture(UI_TUTORIAL_ARROW_DOWN, place::kHint),
                .arrow_left = build.picture(UI_TUTORIAL_ARROW_LEFT, place::kHint),
                .arrow_right = build.picture(UI_TUTORIAL_ARROW_RIGHT, place::kHint),
                .textfield = build.text(place::kText, TextDB::TUTORIAL_SEQUENCE_INTRO_1)};
    // The text lies over the box, and would swallow the tap that is meant for it.
    tutorial.textfield->touchable = false;
}

void MenuScene::showTutorialSequence(TutorialStep next) {
    tutorial_sequence = next;
    inTutorial = true;
    countertime_inTutorial = 0;

    const Step& step = kSteps[next];
    tutorial.textfield->setText(step.text);
    // The step before may have been left in the middle of a fade; with the counter back at 0, the
    // hint has to start from full alpha too.
    tutorial.click->alpha = 1;
    show(tutorial.box, tutorial.textfield, tutorial.click);
    if (next == TutorialStep::Home1) GameDB.FIRSTTIMEPLAY_TUTORIAL_MENU_FINISHED = false;
    if (step.tab) {
        tutorial.arrow_down->setPosition(layout::frame::kTab[*step.tab] + place::kArrow);
        tutorial.arrow_down->alpha = 1;
        show(tutorial.arrow_down);
        countertime_TutorialArrow = 0;
    }
    raiseAll(tutorial.stacking());
}

void MenuScene::setNextTutorialSequence() {
    if (!tutorial_sequence || kSteps[*tutorial_sequence].tab) return;
    click();
    // The last step has no successor in kSteps, so it ends the tutorial instead.
    if (tutorial_sequence != TutorialStep::PowerUp2) {
        showTutorialSequence(fromNumber<TutorialStep>(numberOf(*tutorial_sequence) + 1));
        return;
    }
    hideTutorialBox();
    GameDB.FIRSTTIMEPLAY_TUTORIAL_MENU_FINISHED = true;
    saveToLocalcache();
}

void MenuScene::hideTutorialBox() {
    hide(tutorial.stacking());
    inTutorial = false;
}

bool MenuScene::tutorialPointsAt(MenuPage page) const {
    // A step without a tab equals no page, so the answer for it is false.
    return tutorial_sequence && kSteps[*tutorial_sequence].tab == page;
}

void MenuScene::animateTutorial() {
    if (!inTutorial) return;

    const int blink = ++countertime_inTutorial;
    if (kHintFadesOut.contains(blink)) tutorial.click->alpha -= kHintFadesOut.fadeStep();
    if (kHintFadesIn.contains(blink)) tutorial.click->alpha += kHintFadesIn.fadeStep();
    // A count of 45 is still tested against the spans before the remainder turns it into 0, so the
    // next call counts 1 again.
    countertime_inTutorial %= kHintFadesIn.last;

    const int bob = ++countertime_TutorialArrow;
    if (tutorial.arrow_down->visible && kArrowRises.contains(bob)) tutorial.arrow_down->y -= 1;
    if (tutorial.arrow_down->visible && kArrowSinks.contains(bob)) tutorial.arrow_down->y += 1;
    countertime_TutorialArrow %= kArrowSinks.last;
}

} // namespace game
