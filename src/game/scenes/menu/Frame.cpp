/*
 * Builds the part of the menu that surrounds the pages, with its background, tabs, titles, coin
 * total and looping decorations, and keeps the coin total and the tabs' marks up to date. The
 * table kTabs drives both jobs, giving each page its picture, its title and the way to find its
 * cheapest offer.
 */
#include <string>

#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/scenes/menu/Builder.h"

namespace game {
namespace {

using namespace menu;
using namespace NameListDB;
namespace place = layout::frame;

constexpr std::size_t kReadOutLines = 3;

struct Tab {
    Name picture;
    std::string_view title;
    /// The cheapest thing that the page sells; null for a page that sells nothing.
    int (GameRecord::*lowestCost)() const;
};

// Rows follow the order of MenuPage. A null lowestCost also means that the tab has no exclamation
// icon, so code that uses the icon must test for it first.
constexpr EnumArray<MenuPage, Tab> kTabs{{
    {UI_MENU_BTN_TOP_HOME, "HOME", nullptr},
    {UI_MENU_BTN_TOP_CHARACTER, "CHARACTER", &GameRecord::getLowestHeroCost},
    {UI_MENU_BTN_TOP_CUSTOMIZE, "CUSTOMIZE", &GameRecord::getLowestCostumeCost},
    {UI_MENU_BTN_TOP_POWERUP, "POWERUP", &GameRecord::getLowestPowerUpCost},
    {UI_MENU_BTN_TOP_SETTING, "SETTING", nullptr},
}};

} // namespace

void MenuScene::drawFrame() {
    using enum MenuPage;
    const Builder build(*this);
    // Home is the page shown at the start, so its icon and title are opaque, while those of the
    // other pages wait at alpha 0.
    const Builder faded(*this, {}, Builder::kTransparent);

    // Built first so that it lies beneath the rest. As a cover it also takes the touches that
    // nothing above it wants.
    build.cover(UI_MENU_BG_MENU);
    frame.icon_top[Home] = build.picture(kTabs[Home].picture, place::kHomeIcon);
    for (const MenuPage page : {Character, Setting, Customize, PowerUp}) {
        frame.icon_top[page] = faded.picture(kTabs[page].picture, place::kFadedIcon);
    }
    for (const MenuPage page : kAll<MenuPage>) {
        // The tab's button and its mark are measured from the tab's own corner, so moving a tab in
        // the layout moves both.
        const Builder tab = build.from(place::kTab[page]);
        frame.tab[page] = tab.button(kTabs[page].picture);
        if (kTabs[page].lowestCost) {
            frame.icon_exclamation[page] = tab.picture(UI_MENU_ICON_EXCLAMATION, place::kTabMark);
        }
    }

    frame.title[Home] = build.text(place::kTitle, kTabs[Home].title);
    frame.textfield_totalcoin = build.text(place::kTotalCoin, "0");
    frame.textfield_bonuscoin = build.text(place::kBonusNotice, "YOU RECEIVED 20000 BONUS CHIPS");
    hide(frame.textfield_bonuscoin);
    for (const MenuPage page : {Character, Customize, PowerUp, Setting}) {
        frame.title[page] = faded.text(place::kTitle, kTabs[page].title);
    }
    frame.btn_escape = build.button(UI_MENU_BTN_ESCAPE, place::kEscape);

    build.loop(UI_MENU_BLUP, place::kBlup);
    build.loop(UI_MENU_LIGHT, place::kLight);
    build.loop(UI_MENU_RECTANGLE, place::kRectangle);
    for (std::size_t line = 0; line < kReadOutLines; ++line) build.loop(UI_MENU_TEXT, place::kReadOuts[line]);
    build.loop(UI_MENU_SCIENTIST, place::kScientist, Builder::kSlowRate);
}

void MenuScene::refreshTotalCoin() {
    // The coin text is null until drawFrame has built it. A call before that does nothing, which
    // also protects the marks, since they are built in the same method.
    if (!frame.textfield_totalcoin) return;
    refreshExclamationMark();
    frame.textfield_totalcoin->setText(std::to_string(GameDB.TOTALCOIN));
}

void MenuScene::refreshExclamationMark() {
    for (const MenuPage page : kAll<MenuPage>) {
        if (const auto lowestCost = kTabs[page].lowestCost) {
            // lowestCost is a pointer to a member function and is called on GameDB. The mark shows
            // when the total suffices for the page's cheapest item.
            frame.icon_exclamation[page]->visible = affordable((GameDB.*lowestCost)());
        }
    }
}

} // namespace game
