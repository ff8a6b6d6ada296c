#include <algorithm>
#include <optional>
#include <utility>

#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/ext/Sounds.h"
#include "game/scenes/level/HeartRow.h"
#include "game/scenes/level/Heights.h"
#include "game/scenes/level/LevelScene.h"

namespace game {
namespace {

/// How far below a tile's height the hero may have been in the last frame and still land on it.
constexpr double kLandingTolerance = 4;

constexpr EnumArray<PowerUp, std::optional<Buff>> kItemBuffs{{
    Buff::Shield, Buff::Fury, Buff::Magnet,
    std::nullopt, // PowerSuit
    Buff::CallAlly, Buff::Polymorph, Buff::ScoreBooster,
    std::nullopt, // DeadlyBullet
}};

/// Between the two platform lines the hero still counts as being on the line it came from.
void updateCurrentLine(double y) {
    if (y < Hero_Line_PositionY[1]) GameDB.heroCurrentLine = 1;
    if (y >= Hero_Line_PositionY[2]) GameDB.heroCurrentLine = 2;
    if (y >= kFloorLandingY) GameDB.heroCurrentLine = 3;
}

} // namespace

void LevelScene::animateHero() {
    if (countertime_polymorph > 0) --countertime_polymorph;
    if (powersuit->visible) animatePowerSuit();
    if (!hero->isInPowerSuit) animateHeroOnFoot();
    checkGameOver();
}

void LevelScene::animateHeroOnFoot() {
    animateSpecialPowers();
    hero->animation();
    updateCurrentLine(hero->y);

    // The ground is tested with the box of the last frame, so that a fast fall cannot skip a tile.
    switch (hero->currentAction) {
        case HeroAction::Run:
            if (!standsOnPlatform() && hero->y < kFloorLandingY) hero->setLand();
            break;
        case HeroAction::Land:
            if (landHero()) hero->setRun();
            break;
        case HeroAction::DeadNormal:
        case HeroAction::DeadElectrified: landHero(); break;
        default: break;
    }
    followHero();
}

void LevelScene::followHero() {
    shadowhero.follow(*hero);
    shadowshield.follow(*hero);
    shadowmagnetarea.follow(*hero);
}

bool LevelScene::standsOnPlatform() const {
    return std::ranges::any_of(Array_Platform,
                               [&](const Platform* tile) { return tile->shadow.intersects(shadowhero); });
}

bool LevelScene::landHero() {
    double targetlandY = kFloorLandingY;
    for (const Platform* tile : Array_Platform) {
        if (hero->isIgnorePlatform || !tile->shadow.intersects(shadowhero)) continue;
        if (shadowhero.y >= tile->shadow.y + kLandingTolerance) continue;
        if (tile->LINE == 1 || tile->LINE == 2) targetlandY = Hero_Line_PositionY[tile->LINE];
    }
    if (hero->y <= targetlandY) return false;
    hero->y = targetlandY;
    controls->btn_jumpdown.showPressed(false);
    return true;
}

void LevelScene::setRandomPowerUp() {
    playEffect(NameListDB::SFX_POWERUP);
    setEffectFlash();
    const std::optional<PowerUp> held = std::exchange(spawners.powerup_spawned, std::nullopt);
    if (held && kItemBuffs[*held]) hero->setActiveBuff(*kItemBuffs[*held]);
}

void LevelScene::refreshHP() {
    hearts->show(hero->HP);
}

} // namespace game
