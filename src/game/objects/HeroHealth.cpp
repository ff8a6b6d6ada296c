#include <algorithm>

#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/ext/Sounds.h"
#include "game/objects/Hero.h"

namespace game {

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
    HP = GameDB.HERO_TOTALHP;
    isIgnorePlatform = false;
    isInPowerSuit = false;
    setDeactiveBuff();
    GameDB.heroAlive = true;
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
    if (left % 20 == 10) alpha = 0;
    if (left % 20 == 0) alpha = 1;
    if (left <= 0) isInvulnerable = false;
}

void Hero::animateBlink() {
    if (!isBlinking) return;
    const int left = --countertimeBlinking;
    if (left % 10 == 5) alpha = 0;
    if (left % 10 == 0 || left <= 1) alpha = 1;
    if (left > 0) return;
    isBlinking = false;
    if (currentAction == HeroAction::Flinch) changeHeroAction(HeroAction::Run);
}

} // namespace game
