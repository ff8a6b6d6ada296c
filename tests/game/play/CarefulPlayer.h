#pragma once

#include <functional>
#include <string_view>

#include "game/play/Referee.h"
#include "game/scenes/menu/MenuScene.h"
#include "support/Autopilot.h"

namespace test {

/// Knows the way through the screens. It uses one finger and the Back key, only touches what nothing covers,
/// and throws std::runtime_error when it is stuck.
class CarefulPlayer {
public:
    CarefulPlayer(LevelDriver& game, Referee& referee) : game_(game), referee_(referee), autopilot_(game) {}

    /// From wherever the game is to a menu at rest with nothing over it. A stage is left by its pause page.
    void reachMenu();

    /// These start and end in a menu at rest.
    void openPage(game::MenuPage page);
    void use(const display::DisplayObject* control);

    /// From a menu at rest to the stage's countdown.
    void startEscape(game::StageId stage);
    /// Lets the autopilot play.
    void playUntil(std::string_view goal, const std::function<bool()>& reached);

    void waitFor(std::string_view goal, const std::function<bool()>& reached);
    void tap(const display::DisplayObject* control);
    /// Returns false, and lets no time pass, when the control is missing, hidden or covered.
    bool tryTap(const display::DisplayObject* control);

private:
    void repeatUntil(std::string_view goal, const std::function<bool()>& reached,
                     const std::function<void()>& act);
    bool canTouch(const display::DisplayObject* control, display::Point at);
    bool canTouch(const display::DisplayObject* control);
    void tapAt(display::Point at);

    bool menuIsFree();
    void leaveTitle();
    void clearMenu();
    void leaveLevel();

    LevelDriver& game_;
    Referee& referee_;
    Autopilot autopilot_;
};

} // namespace test
