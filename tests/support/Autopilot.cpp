/*
 * Plays a level by looking at its view before each step and tapping controls. steer() first lets
 * go of what it held for the previous frame, then asks Lookahead for a change of line and checks
 * for targets and the special power. The list of held controls links one call to the next, so
 * steer() and driver_.step() have to alternate, as playUntil() makes them do.
 */
#include "support/Autopilot.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "game/Game.h"
#include "game/database/GameDB.h"
#include "game/scenes/level/Heights.h"
#include "support/Lookahead.h"

namespace test {
namespace {

using namespace game;
using Control = LevelDriver::Control;

constexpr double kGunRange = 260;

/// Empty while the arrows would do nothing.
std::optional<int> footing(const LevelView& view) {
    const Hero& hero = view.hero;
    if (hero.isInPowerSuit) {
        return view.powersuit.isChangingLine() ? std::nullopt : std::optional(GameDB.heroCurrentLine);
    }
    if (hero.currentAction != HeroAction::Run && hero.currentAction != HeroAction::Flinch)
        return std::nullopt;
    return hero.y <= Hero_Line_PositionY[1] ? 1 : hero.y <= Hero_Line_PositionY[2] ? 2 : 3;
}

bool hasTarget(const LevelView& view) {
    // With the hero at x 100 and y 200, this spans x 100 to 360 and y 179 to 185. Shadows are
    // tested against it, not the figures themselves.
    const display::Rect lineOfFire{view.hero.x, view.hero.y - 21, kGunRange, 6};
    const auto inTheWay = [&](const auto* object) { return object->shadow.bounds().intersects(lineOfFire); };
    const auto victim = [&](const Actor* actor) {
        return actor->canbehit && !actor->dying && inTheWay(actor);
    };
    // Enemy shots that can collide with the hero's side are worth firing at too.
    const auto threat = [&](const Particle* shot) {
        return shot->alignment == Alignment::Enemy && shot->cancollidewithoppositealign && inTheWay(shot);
    };
    return std::ranges::any_of(view.actors, victim) || std::ranges::any_of(view.particles, threat);
}

bool specialPowerReady(const LevelView& view) {
    const ActionButton& button = view.controls.btn_action2;
    // Using it would end the running buff.
    return button.clip->visible && button.countertime_cooldown >= GameDB.COOLDOWN_ACTION2 &&
           !view.hero.buff();
}

} // namespace

void Autopilot::steer() {
    const LevelScene* level = Game::sceneLevel;
    if (!level || level->gameState == GameState::Idle) return;
    // Letting go comes before the checks below, so the last taps end even when no new ones follow.
    // The exchange empties the list for this frame's taps.
    for (const Control control : std::exchange(held_, {})) driver_.letGo(control);
    if (level->gameState != GameState::Start || !GameDB.heroAlive) return;

    const LevelView view = level->view();
    if (view.exit.TeleporterExist) return;
    if (const std::optional<int> line = footing(view)) {
        const Move move = Lookahead(view).bestMove(*line);
        if (move != Move::Stay) tap(move == Move::Up ? Control::JumpUp : Control::JumpDown);
    }
    if (hasTarget(view)) tap(Control::Shoot);
    if (specialPowerReady(view)) tap(Control::Special);
}

void Autopilot::tap(Control control) {
    driver_.hold(control);
    held_.push_back(control);
}

void Autopilot::play(int frames) {
    // The condition never holds, so exactly `frames` steps are made.
    playUntil([] { return false; }, frames);
}

bool Autopilot::playUntil(const std::function<bool()>& done, int limit) {
    for (; !done(); driver_.step()) {
        // With a limit of 2, `done` is asked three times around two steps, so a condition met by
        // the last step still counts.
        if (limit-- == 0) return false;
        steer();
    }
    return true;
}

} // namespace test
