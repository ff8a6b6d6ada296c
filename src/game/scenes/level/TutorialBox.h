#pragma once

#include <optional>
#include <string_view>

#include "game/scenes/Panel.h"

namespace game {

/// The box of the first-play tutorial, with its blinking tap hint and its bobbing arrow.
class TutorialBox : public Panel {
public:
    TutorialBox();

    display::Button* tutorial_box_4;

    void open(std::string_view text, std::optional<display::Point> arrowAt);
    void close() { visible = false; }
    void animate();

private:
    display::Image* tutorial_box_click;
    display::TextField* textfield_tutorial_box_4;
    display::Image* tutorial_arrow_down;
    display::Image* tutorial_arrow_left;
    display::Image* tutorial_arrow_right;

    int countertime_inTutorial = 0;
    int countertime_TutorialArrow = 0;
};

} // namespace game
