/*
 * Takes the hero out of a stage. checkStageExit brings the teleporter once the distance is run,
 * animateTeleporter lets it come nearer until the hero steps in, and completeStage then chooses
 * the next stage or the ending. Progress is kept in two flags that are set in this order:
 * TeleporterExist, then ActivateTeleporter. Both the teleporter and the hero's run-up depend on
 * mapspeed.layer1, which is raised and finally halted on the way.
 */
#include <utility>

#include "game/Game.h"
#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/ext/Online.h"
#include "game/ext/Sounds.h"
#include "game/scenes/EndingScene.h"
#include "game/scenes/level/Clips.h"
#include "game/scenes/level/LevelScene.h"

namespace game {
namespace {

/// The teleporter comes this many metres after the stage's distance.
constexpr double randomize_distancerequired = 5;

/// The map speeds up at once when the teleporter appears, and then a little each frame.
constexpr double kFirstSpeedUp = 1;
// From a speed of 4 the map jumps to 5 and then needs about 100 frames to reach 7.
constexpr double kAcceleration = 0.02;
constexpr double kMostSpeedUp = 3;

/// The hero gains ground slowly while the teleporter comes nearer, and runs once that stands.
constexpr double kApproachStep = 0.5;
constexpr double kRunUpStep = 3;

constexpr double kTeleporterRestX = 350;
constexpr double kHeroEntersX = 390;
constexpr int kHeroVanishesFrame = 8;

struct Arrival {
    StageId stage;
    Achievement achievement;
};

// A list of pairs, because one stage may bring several achievements, as Stage_4 does.
constexpr Arrival kArrivals[] = {
    {StageId::Stage_2, Achievement::ReachStage2}, {StageId::Stage_3, Achievement::ReachStage3},
    {StageId::Stage_4, Achievement::ReachStage4}, {StageId::Stage_4, Achievement::ClearThreeStages},
    {StageId::Stage_5, Achievement::ReachStage5},
};

void unlockStage(StageId stage) {
    // The exchange returns the old value, so saving and achievements happen only on the first
    // arrival.
    if (!std::exchange(GameDB.STAGE_LOCKED[stage], false)) return;
    saveToLocalcache();
    for (const Arrival& arrival : kArrivals) {
        if (arrival.stage == stage) unlockAchievement(arrival.achievement);
    }
}

} // namespace

void LevelScene::checkStageExit() {
    // Combo time and the suit only put the exit off, as the distance is tested again on later
    // calls.
    if (exit.TeleporterExist || combo->inComboTime || hero->isInPowerSuit || !GameDB.heroAlive) return;
    const double required = GameDB.STAGE_DISTANCEREQUIRED[GameDB.STAGE_ACTIVE] + randomize_distancerequired;
    if (GameDB.CURRENTDISTANCESTAGE < required) return;

    exit.TeleporterExist = true;
    showAndPlay(*exit.teleporter_off);
    // Has to be taken before the speed is raised below, or the limit would lie one higher.
    exit.teleporter_maxspeed = mapspeed.layer1 + kMostSpeedUp;
    mapspeed.layer1 += kFirstSpeedUp;
}

void LevelScene::animateTeleporter() {
    if (!exit.TeleporterExist) return;
    if (!exit.ActivateTeleporter) approachTeleporter();
    // Tested a second time because approachTeleporter may have set it just now.
    if (!exit.ActivateTeleporter) return;

    if (exit.teleporter_effect->currentFrame() >= kHeroVanishesFrame) hero->visible = false;
    if (putAwayAtEnd(*exit.teleporter_effect)) completeStage();
}

void LevelScene::approachTeleporter() {
    // Including the speed in the limit keeps a step from overshooting. At speed 6 the teleporter
    // still moves from 357 to 351, and then stops there, since 351 is not above 356.
    if (exit.teleporter_off->x > kTeleporterRestX + mapspeed.layer1) {
        exit.teleporter_off->x -= mapspeed.layer1;
        // All three pictures share one x, so the lit one and the effect later appear exactly where
        // the dark one was.
        exit.teleporter_on->x = exit.teleporter_effect->x = exit.teleporter_off->x;
        if (mapspeed.layer1 < exit.teleporter_maxspeed) mapspeed.layer1 += kAcceleration;
        hero->x += kApproachStep;
    } else {
        hero->x += kRunUpStep;
        mapspeed.halt(GameDB.STAGE_ACTIVE);
    }
    if (hero->x < kHeroEntersX) return;

    exit.ActivateTeleporter = true;
    playEffect(NameListDB::SFX_LEVELUP);
    exit.teleporter_off->visible = false;
    replay(*exit.teleporter_on);
    replay(*exit.teleporter_effect);
}

// Stage_2, for example, leads to Stage_3. Stage_5 has no successor: the first time it leads to the
// ending, and after that back to Stage_1.
void LevelScene::completeStage() {
    hud->settleCoins();
    hud->storeEscapeValues();

    if (GameDB.STAGE_ACTIVE != StageId::Stage_5) {
        GameDB.STAGE_ACTIVE = fromNumber<StageId>(numberOf(GameDB.STAGE_ACTIVE) + 1);
        unlockStage(GameDB.STAGE_ACTIVE);
    } else if (GameDB.GAMECOMPLETED) {
        GameDB.STAGE_5_CLEARED = true;
        GameDB.STAGE_ACTIVE = StageId::Stage_1;
    } else {
        // Returns without changing the scene, because the ending is shown over this one.
        return setEnding();
    }
    changeScene(SceneId::Level);
}

void LevelScene::setEnding() {
    GameDB.BACKFROMSTAGE = true;
    GameDB.markClearedMissions();
    // Makes completeStage take its other branch when Stage_5 is finished again.
    GameDB.GAMECOMPLETED = true;
    gameState = GameState::End;
    sceneEnding->LoadScene();
    sceneEnding->Initialize();
}

} // namespace game
