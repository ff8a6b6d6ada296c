/*
 * Builds the power-up page and cross-fades between the details of the power-ups. A selection goes
 * through refreshMenuPowerUp, which moves the frame, writes the texts and starts a countdown that
 * animateChangePowerUp steps down to zero. menu_powerup_active_powerup is the selection, while
 * prevpowerup and nextpowerup name the details fading out and in. InitializeActiveMenuPowerUp
 * clears the details and serves both the arrival and the departure of the page.
 */
#include <utility>

#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/scenes/menu/Builder.h"

namespace game {
namespace {

using namespace menu;
using namespace NameListDB;
namespace place = layout::powerup;

constexpr int kDetailChangeFrames = 21;

} // namespace

// Listed from back to front: the panel lies under the badges, and the live upgrade button over its
// disabled picture at the same spot.
menu::Children PowerUpPage::stacking() const {
    Children list = listOf(panel);
    for (const PowerUp type : kBadgeStacking) append(list, cell[type].children());
    append(list, btn_upgrade_off, btn_upgrade_on);
    return list;
}

void MenuScene::drawPowerUpPage() {
    const Builder build(*this, place::kOrigin, Builder::kTransparent, powerup.sliding);

    powerup.panel = build.picture(UI_MENU_BG_POWERUP);
    for (const PowerUp type : layout::kPowerUpGrid) {
        const Point at = place::kCells[type];
        powerup.cell[type] = build.badge(type, at);
        // The button never becomes opaque, so a cell whose icon is still hidden can be selected too.
        powerup.btn_powerup[type] =
            build.apart().button(menuPowerUpGauge(type, false), at + place::kSelectButton);
        hide(powerup.cell[type].max, powerup.btn_powerup[type]);
        // Only the first pass makes the upgrade pictures, so the remaining cells are created after
        // them.
        if (type == layout::kPowerUpGrid.front()) {
            powerup.btn_upgrade_off = build.picture(UI_MENU_BTN_LEVELUP_OFF, place::kUpgrade);
            powerup.btn_upgrade_on = build.button(UI_MENU_BTN_LEVELUP_ON, place::kUpgrade);
            hide(powerup.btn_upgrade_on);
        }
    }
    // Opaque, but hidden until a power-up is selected.
    powerup.select_powerup =
        Builder(*this, place::kOrigin).picture(UI_MENU_BTN_SELECT_POWERUP, place::kFrame);
    hide(powerup.select_powerup);
    for (const PowerUp type : kAll<PowerUp>) drawPowerUpDetail(type);
}

void MenuScene::InitializeActiveMenuPowerUp() {
    for (const PowerUp type : kAll<PowerUp>) {
        powerup.cell[type].empty->alpha = 0;
        powerup.cell[type].showLevel(GameDB.POWERUP_LEVEL[type]);
        resetPowerUpDetail(type);
    }
    // All details are transparent now, so the next change has nothing to fade out.
    prevpowerup.reset();
    hide(powerup.btn_upgrade_on);
    refreshTotalCoin();

    // On the way out the check would leave a transparent, live button over the next page.
    const bool leaving = changingmenu && prevmenu == MenuPage::PowerUp;
    if (!leaving) CheckCanUpgradePowerUp();
    refreshPowerUpRequirement();
}

void MenuScene::selectPowerUp(PowerUp type) {
    // Without this test, selecting the same power-up again would fade one set in and out at once.
    // finishArrival calls refreshMenuPowerUp directly, which works for an unchanged selection
    // because prevpowerup was reset before.
    if (type == menu_powerup_active_powerup) return;
    refreshMenuPowerUp(type);
    click();
}

void MenuScene::refreshMenuPowerUp(PowerUp type) {
    menu_powerup_active_powerup = type;
    nextpowerup = type;
    changingpowerup = true;
    countertime_changepowerup = kDetailChangeFrames;

    present(powerup.select_powerup);
    powerup.select_powerup->setPosition(powerup.origin() + place::kCells[type] + place::kSelected);
    arrange_BringToFront(powerup.btn_upgrade_on);
    // At the top level there is nothing left to buy.
    if (GameDB.POWERUP_LEVEL[type] >= kMaxLevel) hide(powerup.btn_upgrade_on);

    for (const PowerUp each : kAll<PowerUp>) {
        powerup.cell[each].showLevel(GameDB.POWERUP_LEVEL[each]);
        powerup.cell[each].showMark(GameDB.POWERUP_LEVEL[each]);
    }
    writePowerUpDetail(type, Wording::Selection);
    refreshTotalCoin();
    refreshPowerUpRequirement();
}

void MenuScene::animateChangePowerUp() {
    if (!changingpowerup) return;
    --countertime_changepowerup;
    // Empty on the first change after the page was initialised.
    if (prevpowerup) drift(powerup.detail[*prevpowerup].children(), -kCrossFadeStep);
    const auto incoming = powerup.detail[*nextpowerup].children();
    drift(incoming, kCrossFadeStep);
    if (countertime_changepowerup <= kRaiseFrames) raiseAll(incoming);
    if (countertime_changepowerup > 0) return;

    changingpowerup = false;
    // The incoming set becomes the one to fade out next time. nextpowerup is left empty, so it may
    // be read only while changingpowerup is set.
    prevpowerup = std::exchange(nextpowerup, std::nullopt);
    CheckCanUpgradePowerUp();
    refreshPowerUpRequirement();
    if (!GameDB.FIRSTTIMEPLAY_TUTORIAL_MENU_FINISHED) showTutorialSequence(TutorialStep::PowerUp1);
}

} // namespace game
