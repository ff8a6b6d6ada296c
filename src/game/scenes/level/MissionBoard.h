#pragma once

#include "game/database/Ids.h"
#include "game/scenes/Panel.h"

namespace game {

/// The three missions with their progress, as the pause page and the game-over panel show them.
class MissionBoard : public Panel {
public:
    /// `at` is the corner of the first plate.
    explicit MissionBoard(display::Point at);

    void refreshMission();
    void refreshProgressBar();

private:
    struct Row {
        display::Clip* progressbar = nullptr;
        display::TextField* progress = nullptr;
        display::TextField* title = nullptr;
        display::TextField* description = nullptr;
    };

    EnumArray<Risk, Row> rows_;
};

} // namespace game
