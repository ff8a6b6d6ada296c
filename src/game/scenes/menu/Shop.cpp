/*
 * Sells hero levels, power-up levels and costumes on the menu's pages. The CheckCan methods look
 * up the price of what is shown, leave it in upgradecost and set the buy button by whether it is
 * affordable. The buy methods look the price up again and go on only if onOffer finds it equal to
 * upgradecost on the right page; then they charge, change GameDB and save.
 */
#include <algorithm>

#include <fmt/core.h>

#include "game/Game.h"
#include "game/database/GameDB.h"
#include "game/ext/Online.h"
#include "game/scenes/menu/MenuScene.h"

namespace game {
namespace {

using namespace menu;

void CheckBuyAllCostume() {
    if (std::ranges::all_of(kAll<Costume>, [](Costume costume) { return GameDB.owns(costume); })) {
        unlockAchievement(Achievement::AllCostumes);
    }
}

} // namespace

// Zero stands for nothing to buy, so it is refused however many coins there are: with 500 coins,
// 500 passes, while 501 and 0 do not.
bool MenuScene::affordable(int price) {
    return price > 0 && price <= GameDB.TOTALCOIN;
}

// A level already gained keeps a power-up open, whatever its requirement says.
bool MenuScene::unlocked(PowerUp type) {
    return GameDB.POWERUP_LEVEL[type] >= 1 || GameDB.requirementMet(type);
}

void MenuScene::CheckCanUpgradeCharacter() {
    upgradecost = GameDB.getHeroCost();
    const std::string label = fmt::format("LEVEL UP {}", upgradecost);
    character.btn_upgrade_on->label()->setText(label);
    character.btn_upgrade_off->label()->setText(label);
    if (affordable(upgradecost)) {
        // The disabled look below is left as it was.
        show(character.btn_upgrade_on);
        return;
    }
    hide(character.btn_upgrade_on);
    // A hero at the top level has nothing left to buy.
    if (upgradecost == 0) character.btn_upgrade_off->label()->setText("");
    show(character.btn_upgrade_off);
}

void MenuScene::CheckCanUpgradePowerUp() {
    // With no power-up chosen the price is 0, which affordable refuses, so the button goes away.
    upgradecost = menu_powerup_active_powerup ? GameDB.getPowerUpCost(*menu_powerup_active_powerup) : 0;
    powerup.btn_upgrade_on->visible = affordable(upgradecost);
}

void MenuScene::CheckCanBuyCostume() {
    upgradecost = GameDB.getCostumeCost();
    show(customize.btn_buy_off);
    customize.btn_buy_on->visible = affordable(upgradecost);
}

/// A press can be held while a second finger changes what is shown, so a visible button proves nothing. The
/// top level has no price, so it is never passed.
bool MenuScene::onOffer(MenuPage page, int price) const {
    // When nextmenu is set, it decides instead of prevmenu. If upgradecost was left at 300 and the
    // price now looked up is 200, the press is dropped, even if both could be paid.
    return nextmenu.value_or(prevmenu) == page && price == upgradecost && affordable(price);
}

void MenuScene::charge(int price) {
    GameDB.addChips(-price);
    refreshTotalCoin();
}

void MenuScene::buyHeroLevel() {
    if (!onOffer(MenuPage::Character, GameDB.getHeroCost())) return;
    hide(character.btn_upgrade_on);
    charge(upgradecost);
    UpgradeHero(GameDB.activeHero());
    startHeroLevelUp();
    saveToLocalcache();
}

void MenuScene::buyPowerUpLevel() {
    if (!menu_powerup_active_powerup) return;
    const PowerUp type = *menu_powerup_active_powerup;
    if (!unlocked(type) || !onOffer(MenuPage::PowerUp, GameDB.getPowerUpCost(type))) return;
    UpgradePowerUp(type);
    startPowerUpLevelUp(type);
    hide(powerup.btn_upgrade_on);
    charge(upgradecost);
    saveToLocalcache();
}

void MenuScene::buyCostume() {
    const HeroId hero = GameDB.activeHero();
    const Costume costume = GameDB.HERO_SELECT_COSTUME[hero];
    // An owned costume is refused before its price is looked at, so it cannot be paid for twice.
    if (GameDB.owns(costume) || !onOffer(MenuPage::Customize, GameDB.getCostumeCost())) return;
    startCostumeUnlock();
    hide(customize.btn_buy_on);
    charge(upgradecost);
    GameDB.HERO_UNLOCKED[costume] = true;
    GameDB.HERO_EQUIPPED[hero] = costume;
    saveToLocalcache();
    CheckBuyAllCostume();
}

void MenuScene::UpgradeHero(HeroId hero) {
    if (GameDB.HERO_LEVEL[hero] >= kMaxLevel) return;
    ++GameDB.HERO_LEVEL[hero];
    refreshHeroLevel();
}

void MenuScene::UpgradePowerUp(PowerUp type) {
    if (GameDB.POWERUP_LEVEL[type] >= kMaxLevel) return;
    ++GameDB.POWERUP_LEVEL[type];
    writePowerUpDetail(type, Wording::LevelUp);
}

} // namespace game
