#pragma once

#include "game/scenes/level/LevelScene.h"
#include "support/GameDriver.h"

namespace test {

/// Plays escapes without going through the menu. It is launched when constructed, so GameDB can be changed
/// before startEscape().
class LevelDriver : public GameDriver {
public:
    /// Each has a finger of its own.
    enum class Control { JumpUp, JumpDown, Shoot, Special, Pause };

    explicit LevelDriver(const DriverOptions& options = {});

    /// Draws missions, sets the start values as the menu's GO does, and waits until the stage has loaded.
    void startEscape(game::StageId stage = game::StageId::Stage_1);
    void finishCountdown();

    /// Both throw while no level scene is current.
    game::LevelScene& level();
    game::LevelView view() { return level().view(); }

    /// These two take effect at the start of the next frame.
    void hold(Control control) { press(placeOf(control), static_cast<int>(control) + 1); }
    void letGo(Control control) { release(placeOf(control), static_cast<int>(control) + 1); }

private:
    display::Point placeOf(Control control);
};

} // namespace test
