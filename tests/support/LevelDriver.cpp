/*
 * Takes a test straight into a stage by making the menu's preparations itself, then finds the
 * controls to press through the current level scene.
 */
#include "support/LevelDriver.h"

#include <stdexcept>

#include "game/Game.h"
#include "game/database/GameDB.h"
#include "game/scenes/menu/EscapeStart.h"
#include "game/scenes/menu/Missions.h"

namespace test {

LevelDriver::LevelDriver(const DriverOptions& options) : GameDriver(options) {
    launch();
}

void LevelDriver::startEscape(game::StageId stage) {
    // The stage is chosen and prepared before `enter()` loads it. The game must still be running:
    // after `quit()`, `enter()` would launch anew and reset GameDB, losing these values.
    game::GameDB.STAGE_ACTIVE = stage;
    game::drawMissions();
    game::prepareEscape();
    enter(game::SceneId::Level);
}

void LevelDriver::finishCountdown() {
    if (!stepUntil([&] { return level().gameState == game::GameState::Start; })) {
        throw std::runtime_error("the countdown did not end");
    }
}

game::LevelScene& LevelDriver::level() {
    if (!game::Game::sceneLevel) throw std::runtime_error("no stage is being played");
    return *game::Game::sceneLevel;
}

display::Point LevelDriver::placeOf(Control control) {
    const game::Controls& controls = view().controls;
    // Indexed by Control, so the order must match the enum.
    const display::Clip* clips[] = {controls.btn_jumpup.clip, controls.btn_jumpdown.clip,
                                    controls.btn_action1.clip, controls.btn_action2.clip, controls.btn_pause};
    return clips[static_cast<int>(control)]->bounds().centre();
}

} // namespace test
