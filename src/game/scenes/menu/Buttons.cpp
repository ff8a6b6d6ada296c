/*
 * Routes each button press to the action bound to it. The bind methods fill `actions_`, keyed by
 * the button's address, with a guard and a function to run, so the pages must be built before
 * bindButtons is called. A press then goes through onButtonClick, which looks the button up, tests
 * its guard against the menu's state at that moment and refuses it when an open overlay covers the
 * button. A button without an entry does nothing when pressed.
 */
#include <algorithm>

#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/ext/Online.h"
#include "game/ext/Sounds.h"
#include "game/scenes/menu/MenuScene.h"

namespace game {

using namespace menu;

// The guard is tested at the press and not when the button is bound, so one binding serves through
// every change of state. The lookup comes first because `action` may only be dereferenced once it
// is known not to be end().
void MenuScene::onButtonClick(const Button& button) {
    const auto action = actions_.find(&button);
    if (action != actions_.end() && passes(action->second.guard) && !underOverlay(button))
        action->second.run();
}

/// A press can be held while a second finger opens an overlay. Acting on it would raise parts of the page
/// over the overlay, and could bury the only button that closes it.
bool MenuScene::underOverlay(const Button& button) const {
    // The first child stands for the whole overlay: if it is visible, the overlay counts as open.
    // The list must therefore not be empty, and its first child must be shown and hidden along
    // with the rest. Buttons listed in the overlay are exempt, or it could not be closed.
    const auto covers = [&button](const menu::Children& overlay) {
        return overlay.front()->visible && std::ranges::count(overlay, &button) == 0;
    };
    // The exemption holds for one overlay at a time. If two were open, a button of the first would
    // still be refused because the second covers it.
    return covers(offers.videoPopUp()) || covers(offers.sharePopUp()) || covers(selectstage.stacking());
}

// The two shop guards also demand a finished tutorial, and each adds the one animation flag that
// concerns its page. A value outside the enumeration falls through the switch and is refused.
bool MenuScene::passes(Guard guard) const {
    const bool tutorialFinished = GameDB.FIRSTTIMEPLAY_TUTORIAL_MENU_FINISHED;
    switch (guard) {
        case Guard::None: return true;
        case Guard::NotBusy: return !busy();
        case Guard::TutorialFinished: return tutorialFinished;
        case Guard::NoHeroLevellingUp: return tutorialFinished && !characterlevelup;
        case Guard::NoCostumeUnlocking: return tutorialFinished && !costumeunlocked;
        case Guard::Idle: return idle();
    }
    return false;
}

// emplace keeps an entry that already exists, so a second binding for the same button is ignored
// and the first stays in force.
void MenuScene::bind(const Button* button, Guard guard, std::function<void()> run) {
    actions_.emplace(button, Action{guard, std::move(run)});
}

void MenuScene::bindButtons() {
    for (const MenuPage page : kAll<MenuPage>) {
        bind(frame.tab[page], Guard::NotBusy, [this, page] { openPage(page); });
    }
    bindOverlayButtons();
    bindShopButtons();
    bindSettingButtons();
}

// The inner lambda copies `step`, because it is stored in `actions_` and runs long after clickThen
// has returned. The sound comes before the step. Actions bound without clickThen have to play
// their own click.
void MenuScene::bindOverlayButtons() {
    const auto clickThen = [this](void (MenuScene::*step)()) {
        return [this, step] {
            click();
            (this->*step)();
        };
    };

    bind(offers.videoads_btn_playvideo, Guard::None, [this] { playOfferedVideo(); });
    bind(offers.videoads_btn_close, Guard::None, clickThen(&MenuScene::hideVideoAdsMenu));
    bind(offers.facebook_btn_twitter, Guard::None, clickThen(&MenuScene::TwitterShare));
    bind(offers.facebook_btn_facebook, Guard::None, clickThen(&MenuScene::loginFacebookShare));
    bind(offers.facebook_btn_close, Guard::None, clickThen(&MenuScene::hideFacebookMenu));
    // The box moves the tutorial on, so it cannot wait for a guard that needs the tutorial to be
    // finished.
    bind(tutorial.box, Guard::None, [this] { setNextTutorialSequence(); });

    bind(frame.btn_escape, Guard::Idle, clickThen(&MenuScene::showSelectStage));
    bind(selectstage.btnclose, Guard::NotBusy, clickThen(&MenuScene::hideSelectStage));
    bind(selectstage.btngo, Guard::Idle, [this] { startEscape(); });
    for (const StageId stage : kAll<StageId>) {
        bind(selectstage.locked[stage], Guard::None, [this, stage] { chooseStage(stage); });
    }
}

void MenuScene::bindShopButtons() {
    for (const HeroId hero : kAll<HeroId>) {
        bind(character.btn_hero[hero], Guard::NoHeroLevellingUp, [this, hero] { chooseHero(hero); });
        bind(customize.btn_hero[hero], Guard::TutorialFinished, [this, hero] { chooseCustomizeHero(hero); });
    }
    bind(character.btn_upgrade_on, Guard::Idle, [this] { buyHeroLevel(); });

    for (const Costume costume : kAll<Costume>) {
        const auto preview = [this, costume] { previewCostume(costume); };
        bind(customize.btn_costume_on[costume], Guard::NoCostumeUnlocking, preview);
        // The off button of a default costume gets no entry, so a press on it is dropped in
        // onButtonClick.
        if (!isDefault(costume)) bind(customize.btn_costume_off[costume], Guard::NoCostumeUnlocking, preview);
    }
    bind(customize.btn_equiped_off, Guard::NoCostumeUnlocking, [this] { equipCostume(); });
    bind(customize.btn_buy_on, Guard::TutorialFinished, [this] { buyCostume(); });

    for (const PowerUp type : kAll<PowerUp>) {
        bind(powerup.btn_powerup[type], Guard::Idle, [this, type] { selectPowerUp(type); });
    }
    bind(powerup.btn_upgrade_on, Guard::Idle, [this] { buyPowerUpLevel(); });
}

void MenuScene::bindSettingButtons() {
    // `i` is copied into each lambda, so every switch keeps its own index after the loop has
    // ended.
    for (std::size_t i = 0; i < setting.btn_switch.size(); ++i) {
        bind(setting.btn_switch[i], Guard::Idle, [this, i] { pressSwitch(i); });
    }
    bind(setting.btn_blue_arrow_left, Guard::Idle, [this] { turnTipsPage(-1); });
    bind(setting.btn_blue_arrow_right, Guard::Idle, [this] { turnTipsPage(1); });
    bind(setting.btn_achievement, Guard::Idle, [] {
        click();
        showAchievements();
    });
    bind(setting.btn_leaderboard, Guard::Idle, [] {
        click();
        showLeaderboard();
    });
}

// Covers the buttons of all the pages at once, so a page that calls it must show its own again
// afterwards, as InitializeActiveMenuCharacter does. The tabs and the escape button are left
// alone.
void MenuScene::HideAllButton() {
    // A transparent button would still take touches.
    hide(character.btn_hero, character.btn_upgrade_on);
    hide(customize.btn_hero, customize.btn_costume_on, customize.btn_costume_off, customize.btn_buy_off,
         customize.btn_buy_on, customize.btn_equiped_off);
    hide(powerup.btn_powerup, powerup.select_powerup, powerup.btn_upgrade_on);
    hide(setting.buttons());
}

void MenuScene::click() {
    playEffect(NameListDB::SFX_CLICK);
}

} // namespace game
