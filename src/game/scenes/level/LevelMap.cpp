/*
 * Scrolls the stage to the left and turns the way covered into metres and score. Everything here
 * advances by mapspeed.layer1 per frame, and apart from the pictures it stands still once the hero
 * is dead.
 */
#include "game/database/GameDB.h"
#include "game/scenes/level/LevelScene.h"
#include "game/scenes/level/StagePictures.h"

namespace game {
namespace {

constexpr double kPlatformLeftEdge = -60;

/// Adds to a distance, and takes `rate` off it again when it has reached that.
bool passes(double& distance, double step, int rate) {
    // Keeps the remainder, so no distance is lost: 9 plus 3 at a rate of 10 returns true and
    // leaves 2. One call reports one unit at most, so a step should stay below the rate.
    distance += step;
    if (distance < rate) return false;
    distance -= rate;
    return true;
}

} // namespace

void LevelScene::setMapSpeed(double speed) {
    mapspeed.set(GameDB.STAGE_ACTIVE, speed);
}

void LevelScene::animateMap() {
    pictures->scroll(mapspeed, GameDB.heroAlive);
    if (!GameDB.heroAlive) return;

    spawners.scroll(mapspeed.layer1);
    // In other states the platforms still scroll, but no distance counts.
    if (gameState == GameState::Start) countDistance();
    terrain.PlatformTypeFlag -= mapspeed.layer1;
    scrollPlatforms();
}

void LevelScene::countDistance() {
    if (passes(odometer.meter_distance, mapspeed.layer1, GameDB.METER_RATE)) {
        scenarios.countMetre();
        hud->meter_gained += GameDB.METER_DISTANCEVALUE;
        if (GameDB.FIRSTTIMEPLAY_TUTORIAL_FINISHED) GameDB.addMissionProgress(MissionKind::RunMetres);
    }
    scenarios.animate();
    // Has its own remainder, as its rate may differ from that of the metres.
    if (passes(odometer.score_distance, mapspeed.layer1, GameDB.SCORE_RATE)) {
        addBoostableScore(GameDB.SCORE_DISTANCEVALUE);
    }
}

void LevelScene::scrollPlatforms() {
    for (Platform* tile : Array_Platform) {
        tile->x -= mapspeed.layer1;
        tile->shadow.follow(*tile);
        if (tile->x <= kPlatformLeftEdge) tile->readyToDispose = true;
    }
    // Waits until the loop is over, because removing tiles inside it would disturb the iteration.
    sweep(Array_Platform);
}

} // namespace game
