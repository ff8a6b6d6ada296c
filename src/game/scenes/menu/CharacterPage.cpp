/*
 * Builds the page that shows the active hero with its weapon, health, power and level, and
 * refreshes it from GameDB. drawCharacterPage creates the children for every hero up front,
 * transparent and stacked on the same spots. InitializeActiveMenuCharacter then hides them all and
 * shows the active hero's set, so changing hero creates nothing. chooseHero writes the choice to
 * GameDB first and then runs that same refresh.
 */
#include <fmt/core.h>

#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/scenes/menu/Builder.h"

namespace game {
namespace {

using namespace menu;
using namespace NameListDB;
namespace place = layout::character;

// The caption "UNLOCKED AT LEVEL 5" in drawHeroTexts spells this number out, so the two must
// change together.
constexpr int kSpecialPowerLevel = 5;

struct HeroTexts {
    std::string_view name;
    std::string_view title;
    double titleSize;
    std::string_view special;
};

// Rows are matched to HeroId by position, so a new or moved id needs its row in the same place.
constexpr EnumArray<HeroId, HeroTexts> kHeroTexts{{
    {"ZU", "THE DOZING RABBIT", 20, "RAPID FIRING"},
    {"VO", "THE LAZY RACCOON", 16, "STOMACH OF STEEL"},
    {"KA", "THE SMILING CAT", 20, "ARMY OF CAT"},
}};

} // namespace

// Lists the children from bottom to top, as raiseAll expects. btn_upgrade_on comes after
// btn_upgrade_off because both sit at place::kUpgrade, and the later one covers the earlier when
// both are visible.
menu::Children CharacterPage::stacking() const {
    const auto heroes = [](const auto& family) { return inOrder(kHeroStacking, family); };
    return listOf(panel, heart.children(), star.children(), heroes(weapon), textfield_weapon, textfield_power,
                  textfield_health, heroes(picture), heroes(run), heroes(btn_hero), heroes(title),
                  heroes(name), heroes(special_locked), heroes(special), textfield_level, btn_upgrade_off,
                  btn_upgrade_on, textfield_levelup_heart, textfield_levelup_star);
}

// Everything starts at alpha 0 and, apart from the hero buttons, is listed in `character.sliding`.
// The captions for level, price and gains are placeholders.
void MenuScene::drawCharacterPage() {
    const Builder build(*this, place::kOrigin, Builder::kTransparent, character.sliding);

    character.panel = build.picture(UI_MENU_BG_CHARACTER);
    character.heart = build.statusBar(UI_MENU_HEART_HALF, UI_MENU_HEART_FULL, place::kHearts);
    character.star = build.statusBar(UI_MENU_STAR_HALF, UI_MENU_STAR_FULL, place::kStars);
    for (const HeroId hero : kHeroStacking) {
        character.weapon[hero] = build.picture(menuWeapon(hero), place::kWeapon);
    }
    character.textfield_weapon = build.text(place::kWeaponCaption, "WEAPON");
    character.textfield_power = build.text(place::kPower, "POWER");
    character.textfield_health = build.text(place::kHealth, "HEALTH");

    for (const HeroId hero : kHeroStacking) character.picture[hero] = build.heroCard(hero);
    // apart() keeps these buttons out of `character.sliding`, so they do not move or fade with the
    // page. They still start transparent, since apart() passes the alpha on.
    for (const HeroId hero : kHeroStacking) character.btn_hero[hero] = build.apart().heroCardButton(hero);
    for (const HeroId hero : kHeroStacking) {
        character.run[hero] = build.runningHero(defaultCostume(hero), place::kRun, layout::kRunScale);
    }
    drawHeroTexts();

    character.textfield_level = build.text(place::kLevel, "LEVEL 1");
    character.btn_upgrade_off = build.labelledButton(UI_MENU_BTN_UPGRADE_OFF, place::kUpgrade,
                                                     place::kUpgradeLabelSize, COLOR_DARKGREEN);
    // This is the greyed twin of btn_upgrade_on in the same spot. It is a button for the sake of
    // its label, and takes no touches.
    character.btn_upgrade_off->touchable = false;
    character.btn_upgrade_on = build.labelledButton(UI_MENU_BTN_UPGRADE_ON, place::kUpgrade,
                                                    place::kUpgradeLabelSize, COLOR_GOLD, "LEVEL UP 20000");
    character.textfield_levelup_heart = build.text(place::kHeartGain, "+1");
    character.textfield_levelup_star = build.text(place::kStarGain, "+1");
}

void MenuScene::drawHeroTexts() {
    const Builder build(*this, place::kOrigin, Builder::kTransparent, character.sliding);
    for (const HeroId hero : kHeroStacking) {
        const HeroTexts& texts = kHeroTexts[hero];
        // The size comes from the hero's row, so "THE LAZY RACCOON" is set at 16 and the other two
        // titles at 20.
        character.title[hero] = build.text(place::kTitle.sized(texts.titleSize), texts.title);
        character.name[hero] = build.text(place::kName, texts.name);
    }
    for (const HeroId hero : kHeroStacking) {
        character.special_locked[hero] = build.text(place::kSpecial, "UNLOCKED AT LEVEL 5");
    }
    for (const HeroId hero : kHeroStacking) {
        character.special[hero] = build.text(place::kSpecial, kHeroTexts[hero].special);
    }
}

// Starts from everything hidden, so it gives the same result whichever hero was shown before. It
// can be called again whenever the active hero or its level changes.
void MenuScene::InitializeActiveMenuCharacter() {
    HideAllButton();
    hide(character.weapon, character.picture, character.run, character.title, character.name,
         character.special_locked, character.special);
    // hide() only clears `visible`, so the clips have to be stopped separately. The active hero's
    // clip is started again below.
    for (Clip* run : character.run) run->stop();

    const HeroId hero = GameDB.activeHero();
    // The active hero needs no button to choose it, so with three heroes two buttons remain
    // visible.
    for (const HeroId other : kAll<HeroId>) character.btn_hero[other]->visible = other != hero;
    show(character.weapon[hero], character.picture[hero], character.run[hero], character.title[hero],
         character.name[hero]);
    character.run[hero]->play();
    // Level 4 still shows the locked caption and level 5 shows the power's name. Both families
    // were hidden above, so just one of the two captions appears.
    const bool hasSpecial = GameDB.activeHeroLevel() >= kSpecialPowerLevel;
    show(hasSpecial ? character.special[hero] : character.special_locked[hero]);

    refreshHeroLevel();
    refreshStatusHeartPowerCharacter();
    CheckCanUpgradeCharacter();
    refreshTotalCoin();
}

void MenuScene::refreshHeroLevel() {
    character.textfield_level->setText(fmt::format("Level {}", GameDB.activeHeroLevel()));
}

// The bars show the present totals, and the "+" texts show the gains reported by GameDB for an
// upgrade.
void MenuScene::refreshStatusHeartPowerCharacter() {
    character.heart.showValue(GameDB.getTotalHeartStatusValue());
    character.star.showValue(GameDB.getTotalPowerStatusValue());
    character.textfield_levelup_heart->setText(fmt::format("+{}", GameDB.getUpgradeHeartStatusValue()));
    character.textfield_levelup_star->setText(fmt::format("+{}", GameDB.getUpgradePowerStatusValue()));
}

// HERO_ACTIVE holds a costume and not a hero, so choosing a hero means writing its default costume
// there. If that is already the value, nothing is refreshed and no click is heard.
void MenuScene::chooseHero(HeroId hero) {
    if (GameDB.HERO_ACTIVE == defaultCostume(hero)) return;
    GameDB.HERO_ACTIVE = defaultCostume(hero);
    InitializeActiveMenuCharacter();
    click();
}

} // namespace game
