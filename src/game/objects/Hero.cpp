/*
 * Moves the hero through its actions. The set methods choose an action and its starting speed, and
 * animation(), called once a frame, carries that motion on and counts down every timer. Each
 * change of action goes through changeHeroAction(), which keeps the clips of the hero and of a
 * called ally in step.
 */
#include "game/objects/Hero.h"

#include <algorithm>

#include "game/database/GameDB.h"

namespace game {
namespace {

constexpr double kGravity = 0.5;
constexpr double kJumpSpeed = -8;
// The jump speed needs 8 / 0.5 = 16 frames to reach 0, so the rise ends as the speed runs out. It
// covers 8 + 7.5 + ... + 0.5 = 68 units.
constexpr int kRisingFrames = 16;
constexpr int kDropThroughFrames = 10;

} // namespace

Hero::Hero(Costume costume, display::Point position) : NAME(costume) {
    setPosition(position);
    touchable = false;
    // Must come before changeHeroAction(), which dereferences the clips made here.
    createHeroArt();
    initHero();
    // The action is Start already, so this just shows the clip and plays it; the next call stops
    // it again.
    changeHeroAction(HeroAction::Start);
    setHeroStartStop();
}

void Hero::initHero() {
    HP = GameDB.HERO_TOTALHP;
    isInvulnerable = false;
    isIgnorePlatform = false;
    isInPowerSuit = false;
    setDeactiveBuff();
    GameDB.heroAlive = true;
}

void Hero::animation() {
    animateBuff();
    animateMotion();
    animateDropThrough();
    animateRevive();
    // Runs after animateRevive(): both write the same opacity, and in a frame where both do, the
    // blink wins.
    animateBlink();
}

void Hero::changeHeroAction(HeroAction action) {
    heroArt.change(currentAction, action);
    // An ally has no Start clip, so the action must not change to Start while one is out. Changing
    // away from Start is fine, as ClipSet::change() skips a null old clip.
    if (callally_hero != Ally::none) allyArt(callally_hero).change(currentAction, action);
    currentAction = action;
}

void Hero::setHeroStart() {
    setHeroStartStop();
    heroArt[HeroAction::Start]->play();
}

void Hero::setRun() {
    changeHeroAction(HeroAction::Run);
    dy = 0;
}

void Hero::setJump() {
    changeHeroAction(HeroAction::Jump);
    countertimejump = kRisingFrames;
    dy = kJumpSpeed;
}

void Hero::setJumpDown() {
    setLand();
    isIgnorePlatform = true;
    // A fall from rest covers 0 + 0.5 + ... + 4.5 = 22.5 units in these ten frames, after which
    // platforms count again.
    countertimeignoreplatform = kDropThroughFrames;
}

void Hero::setLand() {
    changeHeroAction(HeroAction::Land);
    dy = 0;
}

void Hero::setHeroPowerSuitMode(bool on) {
    isInPowerSuit = on;
    if (!on) return;
    pauseCurrentAnimation();
    visible = false;
}

void Hero::animateMotion() {
    switch (currentAction) {
        case HeroAction::Start:
            if (inLastFrames(*heroArt[HeroAction::Start], 1)) changeHeroAction(HeroAction::Run);
            break;
        case HeroAction::Jump:
            y += dy;
            // Capped at 0 so that the hero cannot start to fall while the action is still Jump.
            dy = std::min(dy + kGravity, 0.0);
            if (--countertimejump <= 0) setLand();
            break;
        case HeroAction::Land:
        case HeroAction::DeadNormal:
        case HeroAction::DeadElectrified:
            y += dy;
            dy += kGravity;
            break;
        case HeroAction::Run:
        case HeroAction::Flinch: break;
    }
}

void Hero::animateDropThrough() {
    if (isIgnorePlatform && --countertimeignoreplatform <= 0) isIgnorePlatform = false;
}

} // namespace game
