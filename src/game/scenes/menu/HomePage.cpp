/*
 * Builds the home page and refreshes it from GameDB, showing the active costume's portrait, the
 * weapon, health and power, the power-up levels, the bonus coin bar and the missions. drawHomePage
 * creates everything once, with placeholder texts, and must run before the other methods, which
 * only change what it built. InitializeActiveMenuHome refreshes all but the missions, which
 * setNewMission and showMission handle.
 */
#include <string>

#include <fmt/core.h>

#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/ext/Trace.h"
#include "game/scenes/menu/Builder.h"
#include "game/scenes/menu/Missions.h"

namespace game {
namespace {

using namespace menu;
using namespace NameListDB;
namespace place = layout::home;
using enum Costume;

// The order of building differs from the order in which stacking() lists the portraits, so each
// has its own array.
constexpr std::array kPortraitsAsBuilt{Ka_Default, Ka_Police,  Ka_Robber,  Ka_Guerilla, Vo_Default, Vo_Bear,
                                       Vo_Lion,    Vo_Gorilla, Zu_Default, Zu_King,     Zu_Clown,   Zu_Robin};
constexpr std::array kPortraitsAsRaised{Ka_Default, Zu_Default,  Vo_Default, Ka_Police,
                                        Zu_King,    Vo_Bear,     Ka_Robber,  Zu_Clown,
                                        Vo_Lion,    Ka_Guerilla, Zu_Robin,   Vo_Gorilla};
// A costume missing from the first list would have no portrait, and InitializeActiveMenuHome would
// then hide through a null pointer. One missing from the second would be left behind when the page
// is raised.
static_assert(namesEachIdOnce(kPortraitsAsBuilt) && namesEachIdOnce(kPortraitsAsRaised));

} // namespace

// The mission pictures stand near the bottom and the mission rows come last, so the texts end
// above their panels.
menu::Children HomePage::stacking() const {
    Children list =
        listOf(panel, heart.children(), star.children(), menu_mission, inOrder(kPortraitsAsRaised, portrait));
    for (const PowerUp type : kBadgeStacking) append(list, powerup[type].children());
    append(list, inOrder(kHeroStacking, weapon), textfield_weapon, textfield_power, textfield_health,
           textfield_bonuscoin, menu_bonuscoinprogress, textfield_bonuscoin_number);
    for (const MissionRow& row : mission) append(list, row.children());
    return list;
}

void MenuScene::drawHomePage() {
    // Unlike the character and customize pages, this one starts opaque.
    const Builder build(*this, place::kOrigin, Builder::kOpaque, home.sliding);

    home.panel = build.picture(UI_MENU_BG_HOME);
    home.heart = build.statusBar(UI_MENU_HEART_HALF, UI_MENU_HEART_FULL, place::kHearts);
    home.star = build.statusBar(UI_MENU_STAR_HALF, UI_MENU_STAR_FULL, place::kStars);
    for (const Risk slot : kAll<Risk>) {
        home.menu_mission[slot] = build.picture(UI_MENU_MISSION, place::kMissions[indexOf(slot)]);
    }
    for (const Costume costume : kPortraitsAsBuilt) {
        home.portrait[costume] = build.picture(menuPortrait(costume), place::kPortrait);
    }
    for (const PowerUp type : layout::kPowerUpGrid) {
        home.powerup[type] = build.badge(type, place::kBadges[type]);
    }
    for (const HeroId hero : kHeroStacking) {
        home.weapon[hero] = build.picture(menuWeapon(hero), place::kWeapon);
    }

    home.textfield_weapon = build.text(place::kWeaponCaption, "WEAPON");
    home.textfield_health = build.text(place::kHealth, "HEALTH");
    home.textfield_power = build.text(place::kPower, "POWER");
    home.textfield_bonuscoin = build.text(place::kBonusCoin, "BONUS COIN");
    // The clip serves as a gauge: it does not play, and refreshCoinBar picks the frame that
    // matches the multiplier.
    home.menu_bonuscoinprogress = build.stoppedClip(UI_MENU_BONUSCOIN, place::kBonusBar);
    home.textfield_bonuscoin_number = build.text(place::kBonusNumber, "+0%");
    drawMissionTexts();
}

void MenuScene::drawMissionTexts() {
    for (const Risk slot : kAll<Risk>) {
        // Each row is measured from its mission picture, at the page's origin plus that slot's
        // offset, so one set of text positions serves all the slots.
        const Builder row(*this, place::kOrigin + place::kMissions[indexOf(slot)], Builder::kOpaque,
                          home.sliding);
        home.mission[slot] = {
            .title = row.text(place::kTitle, "CHARITABLE I"),
            .description = row.text(place::kDescription, "Let-off 20 scientist in single escape"),
            .reward = row.text(place::kReward, "REWARD"),
            .reward_number = row.text(place::kRewardNumber, "2000")};
    }
}

// All portraits and weapons are hidden before one of each is shown, so the previous costume leaves
// nothing behind.
void MenuScene::InitializeActiveMenuHome() {
    for (const PowerUp type : kAll<PowerUp>) {
        home.powerup[type].showLevel(GameDB.POWERUP_LEVEL[type]);
        home.powerup[type].showMark(GameDB.POWERUP_LEVEL[type]);
    }
    hide(home.portrait, home.weapon);
    // The portrait goes by costume and the weapon by hero, so a change of costume alone keeps the
    // weapon.
    show(home.portrait[GameDB.HERO_ACTIVE], home.weapon[GameDB.activeHero()]);
    refreshStatusHeartPowerHome();
    refreshCoinBar();
    refreshTotalCoin();
    // The advert button belongs to `offers` and is not part of stacking(), so it is raised
    // separately.
    arrange_BringToFront(offers.btn_ads);
}

void MenuScene::refreshStatusHeartPowerHome() {
    home.heart.showValue(GameDB.getTotalHeartStatusValue());
    home.star.showValue(GameDB.getTotalPowerStatusValue());
}

void MenuScene::refreshCoinBar() {
    home.textfield_bonuscoin_number->setText(fmt::format("+{}%", multiplierPercent()));
    home.menu_bonuscoinprogress->setCurrentFrame(multiplierBarFrame());
    trace("XP NOW : {} / {}", GameDB.BONUSCOIN_EXPCURRENT, GameDB.getBonusCoinExpRequired());
}

// showMission reads the slots in GameDB, so it has to come after drawMissions.
void MenuScene::setNewMission() {
    drawMissions();
    showMission();
}

void MenuScene::showMission() {
    for (const Risk slot : kAll<Risk>) {
        const auto& type = GameDB.MISSION[slot].TYPE;
        // A slot without a type has no facts to look up, so its row keeps the texts that it had,
        // which at first are the placeholders from drawMissionTexts.
        if (!type) continue;
        const MissionRow& row = home.mission[slot];
        row.title->setText(GameDB.missionFacts(*type).NAME);
        row.description->setText(GameDB.missionFacts(*type).DESC);
        row.reward_number->setText(std::to_string(GameDB.MISSION_CHIP[slot]));
    }
}

} // namespace game
