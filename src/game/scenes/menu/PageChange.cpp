/*
 * Moves the menu from one page to another with a cross-fade over a fixed number of frames.
 * openPage records the target, prepares that page and starts the countdown; each call of
 * animateChangeMenu then takes one step, with the old page departing and the new one arriving.
 * During the change prevmenu is the departing page and nextmenu the arriving one. Work that needs
 * the new page in place waits for the last frames or for finishArrival.
 */
#include "game/database/GameDB.h"
#include "game/scenes/menu/MenuScene.h"

namespace game {
namespace {

using namespace menu;

constexpr int kChangeFrames = 20;
/// The arriving page's invisible touch areas come alive once this few frames are left.
constexpr int kTouchAreaFrames = 2;

/// Hands the part of the menu that makes up `page` to `use`.
template <class Use>
decltype(auto) withPage(const MenuScene& scene, MenuPage page, Use use) {
    // The pages are of different types, so `use` must accept each of them and return the same type
    // for all. decltype(auto) passes a returned reference on without a copy.
    switch (page) {
        case MenuPage::Home: return use(scene.home);
        case MenuPage::Character: return use(scene.character);
        case MenuPage::Customize: return use(scene.customize);
        case MenuPage::PowerUp: return use(scene.powerup);
        case MenuPage::Setting: return use(scene.setting);
    }
    return use(scene.home);
}

} // namespace

void MenuScene::openPage(MenuPage page) {
    if (page == prevmenu) return;
    if (!GameDB.FIRSTTIMEPLAY_TUTORIAL_MENU_FINISHED) {
        if (!tutorialPointsAt(page)) return;
        hideTutorialBox();
    }
    // Set before initializePage, because InitializeActiveMenuPowerUp reads changingmenu and
    // prevmenu to tell a departure from an arrival.
    changingmenu = true;
    countertime_changemenu = kChangeFrames;
    nextmenu = page;
    HideAllButton();
    initializePage(page);
    click();
}

void MenuScene::initializePage(MenuPage page) {
    switch (page) {
        case MenuPage::Home: return InitializeActiveMenuHome();
        case MenuPage::Character: return InitializeActiveMenuCharacter();
        case MenuPage::Customize: return InitializeActiveMenuCustomize();
        case MenuPage::PowerUp: return InitializeActiveMenuPowerUp();
        case MenuPage::Setting: return InitializeActiveMenuSetting();
    }
}

menu::Children MenuScene::stackingOf(MenuPage page) const {
    return withPage(*this, page,
                    [&](const auto& shown) { return listOf(frame.icon_top[page], shown.stacking()); });
}

void MenuScene::animateChangeMenu() {
    if (!changingmenu) return;
    --countertime_changemenu;
    // With 20 frames the counter runs from 19 down to 0 here, so both pages get 20 steps, and the
    // step at 0 does the closing work.
    depart(prevmenu);
    arrive(*nextmenu);
    if (countertime_changemenu > 0) return;

    // The pages change roles only after depart and arrive have seen the counter at zero. nextmenu
    // is empty outside a change, so it may be dereferenced only while changingmenu is set.
    changingmenu = false;
    prevmenu = *nextmenu;
    nextmenu.reset();
}

const menu::Children& MenuScene::slidingOf(MenuPage page) const {
    return withPage(*this, page, [](const auto& shown) -> const menu::Children& { return shown.sliding; });
}

void MenuScene::stepPage(MenuPage page, double step) {
    drift(listOf(frame.icon_top[page], slidingOf(page)), step);
    frame.title[page]->alpha += step;
}

void MenuScene::depart(MenuPage page) {
    stepPage(page, -kCrossFadeStep);
    if (page == MenuPage::Character) {
        for (Clip* run : character.run) run->stop();
    }
    // Repeated at each step of the departure, this puts the details back in place at alpha 0 and
    // hides the upgrade button.
    if (page == MenuPage::PowerUp) InitializeActiveMenuPowerUp();
    // The lock does not fade. By now the new panel covers it, but it would shine through the next change.
    if (page == MenuPage::Customize && countertime_changemenu <= 0) hide(customize.menu_costume_locked);
}

void MenuScene::arrive(MenuPage page) {
    stepPage(page, kCrossFadeStep);
    if (countertime_changemenu <= kRaiseFrames) raiseAll(stackingOf(page));
    if (countertime_changemenu <= kTouchAreaFrames) showTouchAreas(page);
    if (countertime_changemenu <= 0) finishArrival(page);
}

void MenuScene::showTouchAreas(MenuPage page) {
    if (page == MenuPage::Character) {
        present(inOrder(kHeroStacking, character.btn_hero));
        // The upgrade button comes to the front after the hero areas, so that they do not end up
        // above it.
        arrange_BringToFront(character.btn_upgrade_on);
        CheckCanUpgradeCharacter();
    }
    if (page == MenuPage::Customize) present(inOrder(kHeroStacking, customize.btn_hero));
    if (page == MenuPage::PowerUp) present(inOrder(kBadgeStacking, powerup.btn_powerup));
}

void MenuScene::finishArrival(MenuPage page) {
    // Each arrival selects Shield, which starts a detail change of its own.
    if (page == MenuPage::PowerUp) refreshMenuPowerUp(PowerUp::Shield);
    if (GameDB.FIRSTTIMEPLAY_TUTORIAL_MENU_FINISHED) return;
    if (page == MenuPage::Character) showTutorialSequence(TutorialStep::Character1);
    if (page == MenuPage::Customize) showTutorialSequence(TutorialStep::Customize1);
}

} // namespace game
