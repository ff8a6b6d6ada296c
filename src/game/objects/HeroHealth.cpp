#include <algorithm>

#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/ext/Sounds.h"
#include "game/objects/Hero.h"

namespace game {
namespace {

/// The hero is hidden and shown in turn, for this many frames each.
constexpr int kReviveFlickerFrames = 10;
constexpr int kHitFlickerFrames = 5;

/// Writes only at the turning points, because a blink and a revive share the one opacity.
void flicker(display::Opacity& alpha, int framesLeft, int stretch) {
    if (framesLeft % stretch == 0) alpha = (framesLeft / stretch) % 2 == 0 ? 1 : 0;
}

} // namespace

void Hero::setDebuff(double damage) {
    takeDamage(damage);
    if (HP > 0) {
        setBlinking();
        return;
    }
    setDeactiveBuff();
    changeHeroAction(HeroAction::DeadNormal);
    die();
}

void Hero::setElectrocuted(double damage) {
    takeDamage(damage);
    if (HP > 0) return;
    changeHeroAction(HeroAction::DeadElectrified);
    die();
}

void Hero::setDeadPoison() {
    setDeactiveBuff();
    takeDamage(HP);
    if (HP > 0) return;
    die();
    visible = false;
}

void Hero::setRevive() {
    visible = true;
    initHero();
    isInvulnerable = true;
    countertimereviveinvicibility = GameDB.REVIVETIMEINVICIBILITY;
    changeHeroAction(HeroAction::Run);
}

void Hero::takeDamage(double damage) {
    playEffect(NameListDB::SFX_GOTHIT);
    if (!GameDB.GODMODE) HP = static_cast<int>(HP - damage);
}

void Hero::die() {
    HP = 0;
    // A hero who is hit on the way up falls at once.
    dy = std::max(dy, 0.0);
    GameDB.heroAlive = false;
}

void Hero::setBlinking() {
    if (isBlinking) return;
    isBlinking = true;
    countertimeBlinking = static_cast<int>(GameDB.HERO_BLINKINGCOOLDOWN);
    if (currentAction == HeroAction::Run) changeHeroAction(HeroAction::Flinch);
}

void Hero::animateRevive() {
    if (!isInvulnerable) return;
    const int left = --countertimereviveinvicibility;
    flicker(alpha, left, kReviveFlickerFrames);
    if (left <= 0) isInvulnerable = false;
}

void Hero::animateBlink() {
    if (!isBlinking) return;
    const int left = --countertimeBlinking;
    flicker(alpha, left, kHitFlickerFrames);
    if (left <= 1) alpha = 1;
    if (left > 0) return;
    isBlinking = false;
    if (currentAction == HeroAction::Flinch) changeHeroAction(HeroAction::Run);
}

} // namespace game
