/*
 * Runs one ride of the suit. initialize() shows it running on the floor line, animation() advances
 * it by one step per call, and setDebuff() ends the ride once HP is used up. A line change lives
 * in lineStep_ and dy. GameDB.heroCurrentLine is written on arrival, so during a change it still
 * names the line being left.
 */
#include "game/objects/PowerSuit.h"

#include <algorithm>

#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/objects/LevelAssets.h"

namespace game {
namespace {

// The names stand in the order of the enumerators.
constexpr EnumArray<PowerSuitAction, NameListDB::Name> kActionNames{{"Run", "Dead"}};

constexpr int kFloorLine = 3;
constexpr double kLineChangeSpeed = 8;
constexpr double kLineChangeBraking = 0.5;

} // namespace

std::string clipOf(PowerSuitAction action) {
    return NameListDB::actorClip("PowerSuit", kActionNames[action]);
}

PowerSuit::PowerSuit(display::Point position) : shadow(ShadowKind::PowerSuit, position) {
    setPosition(position);
    touchable = false;
    visible = false;
    for (const PowerSuitAction action : kAll<PowerSuitAction>) {
        powersuitArt[action] = addClip(*this, assets_level_hero, clipOf(action), Playback::Repeat);
    }
}

void PowerSuit::initialize() {
    // A hero low in a jump still counts as on line 2, from where no line change would ever end.
    GameDB.heroCurrentLine = kFloorLine;
    lineStep_ = 0;
    visible = true;
    stopAndHide(*powersuitArt[PowerSuitAction::Dead]);
    showAndPlay(*powersuitArt[PowerSuitAction::Run]);
    currentAction = PowerSuitAction::Run;
}

void PowerSuit::disposeTemporarily() {
    visible = false;
    powersuitArt.stopAndHideAll();
}

void PowerSuit::animation() {
    // The clip repeats, so the suit is hidden at its end, before the fall could start over.
    if (currentAction == PowerSuitAction::Dead && inLastFrames(*powersuitArt[currentAction], 1)) {
        disposeTemporarily();
    }
    if (isChangingLine()) animateLineChange();
}

void PowerSuit::changePowerSuitAction(PowerSuitAction action) {
    // The old action is needed to leave its clip, so currentAction changes afterwards.
    powersuitArt.change(currentAction, action);
    currentAction = action;
}

void PowerSuit::setRun() {
    changePowerSuitAction(PowerSuitAction::Run);
    dy = 0;
}

void PowerSuit::setDebuff(double damage) {
    // The cast drops the fraction: 3 HP less 2.5 damage leaves 0, which counts as dead.
    HP = static_cast<int>(HP - damage);
    if (HP > 0) return;
    HP = 0;
    changePowerSuitAction(PowerSuitAction::Dead);
    // A dying suit stops rising but keeps falling.
    dy = std::max(dy, 0.0);
    GameDB.heroAlive = false;
}

void PowerSuit::startLineChange(int step) {
    lineStep_ = step;
    dy = step * kLineChangeSpeed;
}

void PowerSuit::animateLineChange() {
    y += dy;
    if (dy * lineStep_ > 0) dy -= lineStep_ * kLineChangeBraking;

    const int target = GameDB.heroCurrentLine + lineStep_;
    const bool passed = (y - lineY(target)) * lineStep_ > 0;
    if (!passed) return;
    y = lineY(target);
    dy = 0;
    lineStep_ = 0;
    GameDB.heroCurrentLine = target;
}

} // namespace game
