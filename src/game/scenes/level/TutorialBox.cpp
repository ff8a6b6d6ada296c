#include "game/scenes/level/TutorialBox.h"

#include "game/database/NameListDB.h"
#include "game/objects/LevelAssets.h"
#include "game/scenes/level/TextStyles.h"

namespace game {

TutorialBox::TutorialBox() {
    tutorial_box_4 = addButton(assets_level_ui, NameListDB::UI_TUTORIAL_BOX_4, {130, 50});
    tutorial_box_click = addImage(assets_level_ui, NameListDB::UI_TUTORIAL_BOX_CLICK, {320, 125});
    textfield_tutorial_box_4 = addText({182, 70}, "", {kInfiniumGuardian, 8, COLOR_WHITE, true}, {145, 63});
    tutorial_arrow_down = addImage(assets_level_ui, NameListDB::UI_TUTORIAL_ARROW_DOWN);

    // They lie over the box, and would swallow the tap that is meant for it.
    tutorial_box_click->touchable = textfield_tutorial_box_4->touchable = tutorial_arrow_down->touchable =
        false;
    close();
}

void TutorialBox::open(std::string_view text, std::optional<display::Point> arrowAt) {
    visible = true;
    textfield_tutorial_box_4->setText(text);
    tutorial_box_click->alpha = 1;
    tutorial_arrow_down->visible = arrowAt.has_value();
    if (arrowAt) tutorial_arrow_down->setPosition(*arrowAt);
    countertime_inTutorial = countertime_TutorialArrow = 0;
}

void TutorialBox::animate() {
    if (!visible) return;

    const int blink = ++countertime_inTutorial;
    if (blink > 30 && blink <= 35) tutorial_box_click->alpha -= 0.2;
    if (blink > 40) tutorial_box_click->alpha += 0.2;
    countertime_inTutorial %= 45;

    const int bob = ++countertime_TutorialArrow;
    if (bob > 10 && bob <= 15) tutorial_arrow_down->y -= 1;
    if (bob > 25) tutorial_arrow_down->y += 1;
    countertime_TutorialArrow %= 30;
}

} // namespace game
