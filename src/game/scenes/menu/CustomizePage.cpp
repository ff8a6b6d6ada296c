/*
 * Runs the wardrobe, where a costume can be previewed, bought and equipped for each hero. Three
 * GameDB values carry the state: HERO_ACTIVE is the costume in play, HERO_EQUIPPED holds what each
 * hero wears, and HERO_SELECT_COSTUME holds what each hero is previewing. The press handlers
 * change one of these and then call refreshActiveMenuCustomize, which redraws the page from them.
 * The children for all costumes are built once and afterwards only shown or hidden.
 */
#include <fmt/core.h>

#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/scenes/menu/Builder.h"

namespace game {
namespace {

using namespace menu;
using namespace NameListDB;
namespace place = layout::customize;

// Only the title is required. An effect line left out becomes an empty text, and effect1Size falls
// back to the layout's own size unless a long line needs another, as the robin's 20 does.
struct CostumeTexts {
    std::string_view title;
    std::string_view effect1{};
    std::string_view effect2{};
    double effect1Size = place::kEffectLines[0].style.size;
};

// Rows are matched to Costume by position: four for each hero, beginning with the one that has no
// effects.
constexpr EnumArray<Costume, CostumeTexts> kCostumeTexts{{
    {"ZU"},
    {"SPIDER ZU", "HEALTH + 2"},
    {"BAT ZU", "HEALTH + 3", "POWER + 1"},
    {"ROBIN ZU", "FASTER RATE OF FIRE", "POWER + 2", 20},
    {"VO"},
    {"BEAR VO", "HEALTH + 2"},
    {"LION VO", "HEALTH + 3", "POWER + 1"},
    {"GORILLA VO", "HEALTH + 3", "POWER + 3"},
    {"KA"},
    {"POLICE KA", "HEALTH + 2"},
    {"ROBBER KA", "+1 CHIP EVERY SECOND", "POWER + 1", 24},
    {"GUERILLA KA", "HEALTH + 3", "POWER + 2"},
}};

using enum Costume;
constexpr std::array kRunStacking{Ka_Default, Ka_Police, Ka_Robber,  Ka_Guerilla, Zu_Default, Zu_King,
                                  Zu_Clown,   Zu_Robin,  Vo_Default, Vo_Bear,     Vo_Lion,    Vo_Gorilla};
// drawPreviews builds the running heroes from this list, and showPreview touches the run of every
// costume. A missing id would leave a null pointer there, and a repeated one would build a clip
// that `run` no longer points to.
static_assert(namesEachIdOnce(kRunStacking));

} // namespace

// Each "on" button follows its "off" twin and so covers it, and btn_equiped_on likewise covers
// btn_equiped_off. menu_costume_locked is not listed, which is why showPreview raises it by
// itself.
menu::Children CustomizePage::stacking() const {
    Children list = listOf(panel, inOrder(kHeroStacking, picture));
    for (const Costume costume : kAll<Costume>) {
        append(list, btn_costume_off[costume], btn_costume_on[costume]);
    }
    append(list, icon_equiped, btn_buy_off, btn_buy_on, btn_equiped_off, btn_equiped_on, textfield_effect);
    for (const auto& lines : texts) append(list, lines);
    append(list, inOrder(kRunStacking, run));
    return list;
}

void MenuScene::drawCustomizePage() {
    // Built without a page list and opaque, so the lock does not fade or slide with the page. It
    // stays hidden until showPreview finds a costume that is not owned.
    customize.menu_costume_locked =
        Builder(*this, place::kOrigin).picture(UI_MENU_COSTUME_LOCKED, place::kLock);
    hide(customize.menu_costume_locked);

    const Builder build(*this, place::kOrigin, Builder::kTransparent, customize.sliding);
    customize.panel = build.picture(UI_MENU_BG_CUSTOMIZE);
    for (const HeroId hero : kHeroStacking) customize.picture[hero] = build.heroCard(hero);
    for (const HeroId hero : kHeroStacking) customize.btn_hero[hero] = build.apart().heroCardButton(hero);
    for (const Costume costume : kAll<Costume>) {
        // The heroes share one set of spots, since only one wardrobe is visible at a time. With
        // four costumes to a hero, LION VO at index 6 gets 6 % 4 = 2, the third spot.
        const Point at = place::kCostumes[indexOf(costume) % kCostumesPerHero];
        customize.btn_costume_on[costume] = build.button(menuCostumeButton(costume, true), at);
        customize.btn_costume_off[costume] = build.button(menuCostumeButton(costume, false), at);
    }
    customize.icon_equiped = build.picture(UI_MENU_ICON_EQUIPED, place::kCostumes.first);
    // A cover takes touches but has no action. Lying over btn_equiped_off, it keeps an equipped
    // costume from being equipped again.
    customize.btn_equiped_on = build.cover(UI_MENU_BTN_EQUIPED, place::kBuy);
    customize.btn_equiped_off = build.button(UI_MENU_BTN_EQUIP, place::kBuy);
    constexpr std::string_view kPricePlaceholder = "Cost : 10000";
    customize.btn_buy_on = build.labelledButton(UI_MENU_BTN_BUY_ON, place::kBuy, place::kBuyLabelSize,
                                                COLOR_GOLD, kPricePlaceholder);
    customize.btn_buy_off = build.labelledButton(UI_MENU_BTN_BUY_OFF, place::kBuy, place::kBuyLabelSize,
                                                 COLOR_GOLD, kPricePlaceholder);
    drawPreviews();
}

void MenuScene::drawPreviews() {
    const Builder build(*this, place::kOrigin, Builder::kTransparent, customize.sliding);
    customize.textfield_effect = build.text(place::kEffect, "EFFECT");
    for (const Costume costume : kAll<Costume>) {
        const CostumeTexts& texts = kCostumeTexts[costume];
        customize.texts[costume] = {
            build.text(place::kTitle, texts.title),
            build.text(place::kEffectLines[0].sized(texts.effect1Size), texts.effect1),
            build.text(place::kEffectLines[1], texts.effect2)};
    }
    for (const Costume costume : kRunStacking) {
        customize.run[costume] = build.runningHero(costume, place::kRun, layout::kRunScale);
    }
}

void MenuScene::InitializeActiveMenuCustomize() {
    // Only the active costume is saved, so after a restart it alone says what its hero wears.
    GameDB.HERO_EQUIPPED[GameDB.activeHero()] = GameDB.HERO_ACTIVE;
    // Copies the whole array, so previews left from an earlier visit are dropped and each hero
    // starts with what it wears. It must follow the line above, or the active hero would preview
    // an outdated costume.
    GameDB.HERO_SELECT_COSTUME = GameDB.HERO_EQUIPPED;
    refreshActiveMenuCustomize();
}

// HERO_ACTIVE is set from the equipped costume and not from the preview, so looking at a costume
// does not put it on. This has to precede showPreview, which compares the preview with
// HERO_ACTIVE.
void MenuScene::refreshActiveMenuCustomize() {
    const HeroId hero = GameDB.activeHero();
    GameDB.HERO_ACTIVE = GameDB.HERO_EQUIPPED[hero];
    showWardrobe(hero);
    showPreview(GameDB.HERO_SELECT_COSTUME[hero]);
    refreshTotalCoin();
    CheckCanBuyCostume();
}

// The "off" buttons are shown for all of the hero's costumes, and the "on" button covers its twin
// where the costume is owned.
void MenuScene::showWardrobe(HeroId hero) {
    hide(customize.picture, customize.btn_costume_on, customize.btn_costume_off);
    show(customize.picture[hero]);
    for (const Costume costume : costumesOf(hero)) {
        show(customize.btn_costume_off[costume]);
        customize.btn_costume_on[costume]->visible = GameDB.owns(costume);
    }
    // Only x is changed, so the mark keeps the height of the first spot.
    customize.icon_equiped->x = customize.btn_costume_on[GameDB.HERO_EQUIPPED[hero]]->x;
}

// Shows the texts for any costume, but the running hero only for an owned one; otherwise the lock
// appears in its stead.
void MenuScene::showPreview(Costume preview) {
    for (const Costume costume : kAll<Costume>) {
        hide(customize.texts[costume], customize.run[costume]);
        customize.run[costume]->stop();
    }
    show(customize.texts[preview]);

    const bool owned = GameDB.owns(preview);
    customize.btn_equiped_on->visible = preview == GameDB.HERO_ACTIVE;
    // This stays visible for the equipped costume too, where btn_equiped_on lies above it.
    customize.btn_equiped_off->visible = owned;
    customize.menu_costume_locked->visible = !owned;
    arrange_BringToFront(customize.menu_costume_locked);

    if (owned) {
        show(customize.run[preview]);
        customize.run[preview]->play();
    } else {
        // Both buy buttons get the price, so it is right whichever of them is showing.
        const std::string price = fmt::format("Cost : {}", GameDB.COSTUME[preview].COST);
        customize.btn_buy_on->label()->setText(price);
        customize.btn_buy_off->label()->setText(price);
    }
}

// Makes the hero active in the costume it wears, then previews that same costume, which discards
// an earlier preview for this hero.
void MenuScene::chooseCustomizeHero(HeroId hero) {
    GameDB.HERO_ACTIVE = GameDB.HERO_EQUIPPED[hero];
    previewCostume(GameDB.HERO_ACTIVE);
}

// The choice is stored under the costume's own hero, while the refresh draws the active hero. The
// two must agree, so chooseCustomizeHero sets HERO_ACTIVE before it calls this.
void MenuScene::previewCostume(Costume costume) {
    GameDB.HERO_SELECT_COSTUME[heroOf(costume)] = costume;
    refreshActiveMenuCustomize();
    click();
}

// Relies on showPreview, which shows the equip button only for an owned costume. The refresh then
// copies the new value into HERO_ACTIVE.
void MenuScene::equipCostume() {
    const HeroId hero = GameDB.activeHero();
    GameDB.HERO_EQUIPPED[hero] = GameDB.HERO_SELECT_COSTUME[hero];
    refreshActiveMenuCustomize();
    click();
}

} // namespace game
