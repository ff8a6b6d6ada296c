#include "game/scenes/level/TutorialBox.h"

#include "game/database/NameListDB.h"
#include "game/objects/LevelAssets.h"
#include "game/scenes/level/TextStyles.h"

namespace game {
namespace {

/// A cycle of `period` frames that leads away from the rest and back again, in strokes of five frames. The
/// stroke back ends the cycle.
struct Swing {
    int period;
    int awayAfter;

    /// Counts one frame. Returns -1 on the way out, 1 on the way back and 0 in between.
    int advance(int& counter) const {
        constexpr int kStroke = 5;
        const int frame = counter;
        counter = (counter + 1) % period;
        if (frame >= period - kStroke) return 1;
        return frame >= awayAfter && frame < awayAfter + kStroke ? -1 : 0;
    }
};

constexpr display::Point kHintAt{320, 125};
constexpr Swing kBlink{45, 30};
constexpr Swing kBob{30, 10};
constexpr double kBlinkStep = 0.2;

} // namespace

TutorialBox::TutorialBox() {
    tutorial_box_4 = addButton(assets_level_ui, NameListDB::UI_TUTORIAL_BOX_4, {130, 50});
    tutorial_box_click = addImage(assets_level_ui, NameListDB::UI_TUTORIAL_BOX_CLICK, kHintAt);
    textfield_tutorial_box_4 = addText({182, 70}, "", {kInfiniumGuardian, 8, COLOR_WHITE, true}, {145, 63});
    tutorial_arrow_down = addImage(assets_level_ui, NameListDB::UI_TUTORIAL_ARROW_DOWN, kHintAt);
    // No step points sideways.
    tutorial_arrow_left = addImage(assets_level_ui, NameListDB::UI_TUTORIAL_ARROW_LEFT, kHintAt);
    tutorial_arrow_right = addImage(assets_level_ui, NameListDB::UI_TUTORIAL_ARROW_RIGHT, kHintAt);
    tutorial_arrow_left->visible = tutorial_arrow_right->visible = false;

    // They lie over the box, and would swallow the tap that is meant for it.
    tutorial_box_click->touchable = textfield_tutorial_box_4->touchable = tutorial_arrow_down->touchable =
        tutorial_arrow_left->touchable = tutorial_arrow_right->touchable = false;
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
    tutorial_box_click->alpha += kBlinkStep * kBlink.advance(countertime_inTutorial);
    tutorial_arrow_down->y += kBob.advance(countertime_TutorialArrow);
}

} // namespace game
