/*
 * Runs a power suit ride from pickup to wreck. setPowerSuitStart resets the scene for it, and
 * animatePowerSuit then advances it frame by frame through the phases in `ride`: Dash, Drift and
 * Cruise. The life counter runs through all of them and ends the ride by switching the suit to its
 * Dead clip, whose last frames throw the hero out and then park the suit. The map starts at the
 * ride's top speed and is braked during the drift and the breakdown.
 */
#include <algorithm>

#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/ext/Sounds.h"
#include "game/scenes/level/Cadence.h"
#include "game/scenes/level/Heights.h"
#include "game/scenes/level/LevelScene.h"

namespace game {
namespace {

constexpr double kDashSpeed = 11;
constexpr double kMaxDriftSpeed = 1.5;
/// The dash and the drift change the suit's speed once in this many frames.
constexpr int kBrakingPeriod = 2;
// 22 steps of 0.5 use up the dash speed of 11, so the dash lasts about 44 frames.
constexpr double kDashBraking = 0.5;
constexpr double kDriftBraking = 0.1;
constexpr double kMapBraking = 0.1;
/// Counted back from the end of the suit's Dead clip.
constexpr int kEjectFrames = 18;
constexpr int kParkFrames = 3;

int rideFrames() {
    return GameDB.POWERSUIT_TIMELIFE + GameDB.POWERUP_MULTTIMELIFE * GameDB.POWERUP_LEVEL[PowerUp::PowerSuit];
}

} // namespace

void LevelScene::setPowerSuitStart() {
    playEffect(NameListDB::SFX_POWERSUITSTART);
    setEffectFlash();
    hero->setHeroPowerSuitMode(true);
    hero->setDeactiveBuff();
    spawners.stopCatArmy();
    powers.countertime_rapidshot = powers.countertime_steelstomach = 0;

    powersuit->y = PowerSuit::lineY(3);
    powersuit->initialize();
    controls->btn_action1.countertime_cooldown = 0;
    controls->showSpecialPower(false);
    news.weapon_jammed = false;

    ride.phase = SuitRide::Phase::Dash;
    ride.dx = kDashSpeed;
    ride.countertime_accel = 0;
    ride.countertime_life = tutorialRuns() ? GameDB.POWERSUIT_TIMELIFE_TUTORIAL : rideFrames();
    ride.mapspeed = GameDB.POWERSUIT_MAXSPEED;
    setMapSpeed(ride.mapspeed);
}

void LevelScene::animatePowerSuit() {
    powersuit->x += ride.dx;
    if (ride.phase == SuitRide::Phase::Dash) animateDash();
    // Not an else: the frame that ends the dash already drifts.
    if (ride.phase == SuitRide::Phase::Drift) animateDrift();
    if (--ride.countertime_life <= 0) powersuit->changePowerSuitAction(PowerSuitAction::Dead);
    powersuit->animation();

    const bool brokenDown = powersuit->currentAction == PowerSuitAction::Dead;
    powersuit->shadow.follow(*powersuit);
    // The wreck no longer carries the hero, whose jump out of it needs its own y.
    if (!brokenDown) hero->y = powersuit->y;
    shadowhero.y = hero->y;
    if (brokenDown) animateBreakdown();
}

void LevelScene::animateDash() {
    if (everyNthFrame(ride.countertime_accel, kBrakingPeriod)) ride.dx -= kDashBraking;
    if (ride.dx > 0) return;
    ride.dx = 0;
    ride.phase = SuitRide::Phase::Drift;
}

void LevelScene::animateDrift() {
    if (everyNthFrame(ride.countertime_deaccel, kBrakingPeriod)) {
        ride.dx = std::max(ride.dx - kDriftBraking, -kMaxDriftSpeed);
        slowPowerSuit(GameDB.POWERSUIT_MINSPEED);
    }
    // The drift runs to the left, so it ends at or just past the resting place.
    if (powersuit->x > GameDB.POWERSUIT_DEFAULTPOSITION_X) return;
    ride.dx = 0;
    ride.phase = SuitRide::Phase::Cruise;
    if (tutorialRuns()) showTutorialSequence(TutorialStep::Intro_3);
}

void LevelScene::animateBreakdown() {
    slowPowerSuit(GameDB.MAPSPEED);
    const display::Clip& wreck = *powersuit->powersuitArt[PowerSuitAction::Dead];

    // A hero who jumps out into a poison pit is hidden as well, but must not be thrown out a second time.
    if (inLastFrames(wreck, kEjectFrames) && hero->isInPowerSuit) {
        hero->y = Hero_Line_PositionY[GameDB.heroCurrentLine];
        hero->setHeroPowerSuitMode(false);
        hero->visible = true;
        hero->setJump();
        playEffect(NameListDB::SFX_EXPLOSION);
        if (tutorialRuns()) {
            hud->score_current = hud->meter_current = 0;
            showTutorialSequence(TutorialStep::PowerSuit_1);
        }
    }
    // This window opens later than the one for the ejection, 3 frames before the end against 18,
    // so the hero is out before the suit is put away.
    if (inLastFrames(wreck, kParkFrames)) {
        powersuit->disposeTemporarily();
        setMapSpeed(GameDB.MAPSPEED);
        CheckButtonAction2();
    }
}

void LevelScene::slowPowerSuit(double lowest) {
    // The limit also absorbs the last partial step: from 5.05 with a lowest speed of 5 the result
    // is 5, not 4.95.
    ride.mapspeed = std::max(ride.mapspeed - kMapBraking, lowest);
    setMapSpeed(ride.mapspeed);
}

} // namespace game
