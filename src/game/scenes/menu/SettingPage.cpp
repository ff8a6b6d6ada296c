/*
 * Builds the settings page and runs its volume switches and its pages of tips. One table describes
 * the switches, and its index ties together a button, its lamp and the call to pressSwitch. A
 * press stores the volume in GameDB and initialises the page again, so the lamps are always worked
 * out from the stored volumes. menu_setting_tipspage, counted from 1, picks both the text and the
 * pictures or running hero of a tip.
 */
#include <fmt/core.h>

#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/database/TextDB.h"
#include "game/ext/Online.h"
#include "game/ext/Sounds.h"
#include "game/scenes/menu/Builder.h"

namespace game {
namespace {

using namespace menu;
using namespace NameListDB;
namespace place = layout::setting;

// One button of an on/off pair. `volume` points to the member of GameRecord that it controls, so
// one table can serve music and sound, and `value` is what a press stores there.
struct Switch {
    double GameRecord::*volume;
    double value;
    Name picture;
    Name lamp;
    Point at;

    // Lit when the stored volume and the button's value are both zero or both above zero. At a
    // volume of 0.5 the "on" switch gives true == true and is lit, while "off" gives true == false
    // and is not.
    bool lit() const { return (GameDB.*volume > 0) == (value > 0); }
};

constexpr std::array<Switch, 4> kSwitches{{
    {&GameRecord::GAMEVOLUMEBGM, 0, UI_BTN_RED_OFF, UI_BTN_RED_ON, place::kMusicOff},
    {&GameRecord::GAMEVOLUMESFX, 0, UI_BTN_RED_OFF, UI_BTN_RED_ON, place::kSoundOff},
    {&GameRecord::GAMEVOLUMEBGM, GameRecord::GAMEVOLUMEBGMMAX, UI_BTN_GREEN_OFF, UI_BTN_GREEN_ON,
     place::kMusicOn},
    {&GameRecord::GAMEVOLUMESFX, GameRecord::GAMEVOLUMESFXMAX, UI_BTN_GREEN_OFF, UI_BTN_GREEN_ON,
     place::kSoundOn},
}};

constexpr std::array kTipPowerUps{PowerUp::Shield, PowerUp::Fury, PowerUp::Magnet, PowerUp::PowerSuit};
// Taken from the texts, so the page count follows the table of tips.
constexpr int kTipsPages = TextDB::MENU_HELP.size();

/// A tip has either pictures above its text or a running hero beside it.
struct Tip {
    Children pictures{};
    Clip* run = nullptr;
};

Tip tipOf(const SettingPage& setting, int page) {
    // The order must match MENU_HELP. More entries than texts would not compile; fewer would leave
    // the last tips with text alone.
    const std::array<Tip, kTipsPages> tips{{
        {.pictures = listOf(setting.portrait)},
        {.run = setting.run[HeroId::Zu]},
        {.run = setting.run[HeroId::Vo]},
        {.run = setting.run[HeroId::Ka]},
        {.pictures = listOf(setting.scientist)},
        {.pictures = listOf(setting.powerup)},
        {.pictures = listOf(setting.teleporter)},
    }};
    // `page` must lie between 1 and kTipsPages, since the index is not checked.
    return tips[page - 1];
}

} // namespace

// The lamps come last, because each shares its spot with a button and has to lie above it.
menu::Children SettingPage::stacking() const {
    return listOf(panel, buttons(), help_bottom, help_top, help_right, help_title, help_page, pictures(),
                  lamp);
}

void MenuScene::drawSettingPage() {
    const Builder build(*this, place::kOrigin, Builder::kTransparent, setting.sliding);
    const auto pushButton = [&build](Name name, Point at) {
        Button* button = build.button(name, at);
        button->scaleWhenDown = Button::kPressedScale;
        return button;
    };

    setting.panel = build.picture(UI_MENU_BG_SETTING);
    setting.btn_achievement = build.button(UI_MENU_BTN_ACHIEVEMENT, place::kAchievement);
    setting.btn_leaderboard = build.button(UI_MENU_BTN_LEADERBOARD, place::kLeaderboard);
    for (std::size_t i = 0; i < kSwitches.size(); ++i) {
        setting.btn_switch[i] = pushButton(kSwitches[i].picture, kSwitches[i].at);
    }
    // A loop of its own, so that all lamps are created after all buttons.
    for (std::size_t i = 0; i < kSwitches.size(); ++i) {
        setting.lamp[i] = build.picture(kSwitches[i].lamp, kSwitches[i].at);
    }
    setting.btn_blue_arrow_left = pushButton(UI_MENU_BTN_ARROW_BLUE, place::kLeftArrow);
    setting.btn_blue_arrow_right = pushButton(UI_MENU_BTN_ARROW_BLUE, place::kRightArrow);
    // The right arrow is the left one mirrored by a negative scale.
    setting.btn_blue_arrow_right->scaleX = -GlobalScale;

    setting.help_bottom = build.text(place::kBottomText, "BOTTOM");
    setting.help_right = build.text(place::kRightText, "RIGHT");
    setting.help_top = build.text(place::kTopText, "TOP");
    setting.help_title = build.text(place::kTitle, "TIPS");
    // A placeholder; refreshTipsPage writes the real numbers.
    setting.help_page = build.text(place::kPage, "1 / 10");
    drawTipsPictures();
}

void MenuScene::drawTipsPictures() {
    const Builder opaque(*this, place::kOrigin, Builder::kOpaque, setting.sliding);
    const Builder faded(*this, place::kOrigin, Builder::kTransparent, setting.sliding);

    for (const HeroId hero : kAll<HeroId>) {
        setting.portrait[hero] =
            opaque.picture(menuPortrait(defaultCostume(hero)), place::kPortraits[indexOf(hero)]);
        setting.portrait[hero]->setScale(place::kSmallPictureScale);
    }
    for (const HeroId hero : kHeroStacking) {
        setting.run[hero] = faded.runningHero(defaultCostume(hero), place::kRun, GlobalScale);
        // The figure is only decoration and must not take touches.
        setting.run[hero]->touchable = false;
    }
    setting.scientist = {opaque.picture(UI_MENU_SCIENTIST_1, place::kScientists[0]),
                         opaque.picture(UI_MENU_SCIENTIST_2, place::kScientists[1])};
    setting.scientist[0]->scaleX = -GlobalScale;
    setting.teleporter = opaque.picture(UI_MENU_TELEPORTER, place::kTeleporter);
    setting.teleporter->setScale(place::kSmallPictureScale);
    for (std::size_t i = 0; i < kTipPowerUps.size(); ++i) {
        setting.powerup[i] = faded.cover(menuPowerUpGauge(kTipPowerUps[i], true), place::kPowerUps[i]);
    }
    // Nothing is shown until refreshTipsPage picks the pictures of the current tip.
    hide(setting.pictures());
}

void MenuScene::InitializeActiveMenuSetting() {
    show(setting.btn_switch, setting.btn_blue_arrow_left, setting.btn_blue_arrow_right);
    for (std::size_t i = 0; i < kSwitches.size(); ++i) setting.lamp[i]->visible = kSwitches[i].lit();
    // Achievements and leaderboard are offered only to a signed-in player.
    setVisible(listOf(setting.btn_achievement, setting.btn_leaderboard), signedIn());
    refreshTotalCoin();
    refreshTipsPage();
}

void MenuScene::refreshTipsPage() {
    // Clears whatever the previous tip used, so the code below only has to show the parts of the
    // new one.
    hide(setting.help_top, setting.help_right, setting.help_bottom, setting.pictures());
    // Hiding a clip does not stop it, so all runners are halted and only the one shown is started
    // again.
    for (Clip* run : setting.run) run->stop();
    setting.help_page->setText(fmt::format("{} / {}", menu_setting_tipspage, kTipsPages));

    const Tip tip = tipOf(setting, menu_setting_tipspage);
    TextField* text = tip.run ? setting.help_right : setting.help_bottom;
    text->setText(TextDB::MENU_HELP[menu_setting_tipspage - 1]);
    show(text, tip.pictures);
    if (tip.run) {
        show(tip.run);
        tip.run->play();
    }
}

void MenuScene::turnTipsPage(int step) {
    click();
    // Works from zero and wraps at both ends. With seven pages, a step of -1 from page 1 gives (0
    // - 1 + 7) % 7 + 1 = 7, and +1 from page 7 gives 14 % 7 + 1 = 1. Adding kTipsPages keeps the
    // remainder from going negative.
    menu_setting_tipspage = (menu_setting_tipspage - 1 + step + kTipsPages) % kTipsPages + 1;
    refreshTipsPage();
}

void MenuScene::pressSwitch(std::size_t index) {
    // The volume is stored before applyVolumes and the lamps, which depend on it. The click comes
    // last, so it plays under the new setting.
    GameDB.*kSwitches[index].volume = kSwitches[index].value;
    applyVolumes();
    InitializeActiveMenuSetting();
    click();
}

} // namespace game
