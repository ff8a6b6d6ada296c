#pragma once

#include <array>

#include "display/Button.h"
#include "display/Clip.h"
#include "game/database/Ids.h"
#include "game/scenes/menu/Children.h"

namespace game {

/// In the order of the tabs.
GAME_IDS(MenuPage, Home, Character, Customize, PowerUp, Setting);

} // namespace game

/// The children of the menu scene, grouped by where they appear. The scene owns them all directly.
namespace game::menu {

using display::Button;
using display::Clip;
using display::Image;
using display::TextField;

/// The order in which a family with one child for each hero is stacked.
inline constexpr std::array kHeroStacking{HeroId::Ka, HeroId::Zu, HeroId::Vo};
static_assert(namesEachIdOnce(kHeroStacking));

/// The order in which an arriving page raises its power-up badges.
inline constexpr std::array kBadgeStacking{PowerUp::CallAlly,     PowerUp::DeadlyBullet, PowerUp::Fury,
                                           PowerUp::Magnet,       PowerUp::Polymorph,    PowerUp::PowerSuit,
                                           PowerUp::ScoreBooster, PowerUp::Shield};
static_assert(namesEachIdOnce(kBadgeStacking));

/// Eight hearts or stars. Each full icon lies on its half icon.
struct StatusBar {
    std::array<Image*, 8> half{};
    std::array<Image*, 8> full{};

    void showValue(int halves) const;
    Children children() const { return listOf(half, full); }
};

/// A power-up's icon with its level, and the mark that covers both at the top level.
struct Badge {
    Image* empty{};
    TextField* level{};
    Image* max{};

    /// Leaves the mark alone.
    void showLevel(int value) const;
    void showMark(int value) const;
    Children children() const { return listOf(empty, level, max); }
};

struct Offers {
    Image* videoads_bg{};
    Button* videoads_btn_close{};
    Button* videoads_btn_playvideo{};
    Image* facebook_bg_menu{};
    Button* facebook_btn_close{};
    Button* facebook_btn_facebook{};
    Button* facebook_btn_twitter{};
    Clip* btn_ads{};

    Children videoPopUp() const { return listOf(videoads_bg, videoads_btn_close, videoads_btn_playvideo); }
    Children sharePopUp() const {
        return listOf(facebook_bg_menu, facebook_btn_close, facebook_btn_facebook, facebook_btn_twitter);
    }
};

struct StageSelect {
    Image* background{};
    Button* btnclose{};
    Button* btngo{};
    /// A stage's button is its lock: transparent, but still touchable, while the stage is open.
    EnumArray<StageId, Button*> locked;
    Image* selected{};
    EnumArray<StageId, Image*> notenoughchips;
    EnumArray<StageId, TextField*> cost;

    Children stacking() const {
        return listOf(background, btnclose, btngo, cost, locked, selected, notenoughchips);
    }
};

/// What stays on screen around every page.
struct Frame {
    EnumArray<MenuPage, Image*> icon_top;
    EnumArray<MenuPage, Button*> tab;
    /// Only the pages that sell something have a mark.
    EnumArray<MenuPage, Image*> icon_exclamation;
    EnumArray<MenuPage, TextField*> title;
    TextField* textfield_totalcoin{};
    TextField* textfield_bonuscoin{};
    Button* btn_escape{};
};

struct MissionRow {
    TextField* title{};
    TextField* description{};
    TextField* reward{};
    TextField* reward_number{};

    Children children() const { return listOf(title, reward, reward_number, description); }
};

struct HomePage {
    /// What comes and goes with the page, in the order of building.
    Children sliding;
    Image* panel{};
    StatusBar heart;
    StatusBar star;
    EnumArray<Risk, Image*> menu_mission;
    EnumArray<Costume, Image*> portrait;
    EnumArray<PowerUp, Badge> powerup;
    EnumArray<HeroId, Image*> weapon;
    TextField* textfield_weapon{};
    TextField* textfield_health{};
    TextField* textfield_power{};
    TextField* textfield_bonuscoin{};
    Clip* menu_bonuscoinprogress{};
    TextField* textfield_bonuscoin_number{};
    EnumArray<Risk, MissionRow> mission;

    /// Every page raises what slides with it, and no more, in this order when it arrives. The touch areas of
    /// the character page are raised with it as well.
    Children stacking() const;
};

struct CharacterPage {
    /// What comes and goes with the page, in the order of building.
    Children sliding;
    Image* panel{};
    StatusBar heart;
    StatusBar star;
    EnumArray<HeroId, Image*> weapon;
    TextField* textfield_weapon{};
    TextField* textfield_power{};
    TextField* textfield_health{};
    EnumArray<HeroId, Image*> picture;
    EnumArray<HeroId, Button*> btn_hero;
    EnumArray<HeroId, Clip*> run;
    EnumArray<HeroId, TextField*> title;
    EnumArray<HeroId, TextField*> name;
    EnumArray<HeroId, TextField*> special_locked;
    EnumArray<HeroId, TextField*> special;
    TextField* textfield_level{};
    Button* btn_upgrade_off{};
    Button* btn_upgrade_on{};
    TextField* textfield_levelup_heart{};
    TextField* textfield_levelup_star{};

    Children stacking() const;
};

struct PowerUpDetail {
    Image* image{};
    TextField* title{};
    TextField* level{};
    TextField* desc{};
    TextField* nextlevel{};
    TextField* nextlevel_desc{};
    TextField* upgradecost{};
    TextField* upgradecost_number{};
    TextField* unlock{};
    TextField* unlock_progress{};

    Children children() const {
        return listOf(image, title, level, desc, nextlevel, nextlevel_desc, upgradecost, upgradecost_number,
                      unlock, unlock_progress);
    }
    /// The texts that a new level changes.
    Children values() const { return listOf(level, desc, nextlevel_desc, upgradecost_number); }
};

struct PowerUpPage {
    /// What comes and goes with the page, in the order of building.
    Children sliding;
    Image* panel{};
    EnumArray<PowerUp, Badge> cell;
    EnumArray<PowerUp, Button*> btn_powerup;
    Image* btn_upgrade_off{};
    Button* btn_upgrade_on{};
    Image* select_powerup{};
    EnumArray<PowerUp, PowerUpDetail> detail;

    /// Where the panel stands now, which differs from frame to frame of a page change.
    display::Point origin() const { return {panel->x, panel->y}; }
    Children stacking() const;
};

struct SettingPage {
    /// What comes and goes with the page, in the order of building.
    Children sliding;
    Image* panel{};
    Button* btn_achievement{};
    Button* btn_leaderboard{};
    /// Both are in the order of kSwitches. A lamp lies on its switch and lights it.
    std::array<Button*, 4> btn_switch{};
    std::array<Image*, 4> lamp{};
    Button* btn_blue_arrow_left{};
    Button* btn_blue_arrow_right{};
    TextField* help_bottom{};
    TextField* help_right{};
    TextField* help_top{};
    TextField* help_title{};
    TextField* help_page{};
    EnumArray<HeroId, Image*> portrait;
    EnumArray<HeroId, Clip*> run;
    std::array<Image*, 2> scientist{};
    Image* teleporter{};
    std::array<Image*, 4> powerup{};

    Children buttons() const {
        return listOf(btn_achievement, btn_leaderboard, btn_switch, btn_blue_arrow_left,
                      btn_blue_arrow_right);
    }
    Children pictures() const { return listOf(portrait, run, scientist, teleporter, powerup); }
    Children stacking() const;
};

struct EffectClips {
    Clip* menu_powerup_levelup{};
    Clip* menu_character_levelup{};
    Clip* menu_costume_unlocked{};
};

struct CustomizePage {
    /// What comes and goes with the page, in the order of building.
    Children sliding;
    Image* menu_costume_locked{};
    Image* panel{};
    EnumArray<HeroId, Image*> picture;
    EnumArray<HeroId, Button*> btn_hero;
    /// An owned costume shows its first button, which covers the second.
    EnumArray<Costume, Button*> btn_costume_on;
    EnumArray<Costume, Button*> btn_costume_off;
    Image* icon_equiped{};
    /// These four share one spot, where only the topmost visible one is seen and touched.
    Image* btn_equiped_on{};
    Button* btn_equiped_off{};
    Button* btn_buy_on{};
    Button* btn_buy_off{};
    TextField* textfield_effect{};
    /// The title and the two effect lines.
    EnumArray<Costume, std::array<TextField*, 3>> texts;
    EnumArray<Costume, Clip*> run;

    Children stacking() const;
};

struct Stamp {
    Image* idle{};
    Clip* animation{};
};

struct Stamps {
    Stamp clear;
    Stamp failed;
};

struct TutorialBox {
    Button* box{};
    Image* click{};
    Image* arrow_down{};
    Image* arrow_left{};
    Image* arrow_right{};
    TextField* textfield{};

    Children stacking() const { return listOf(box, textfield, click, arrow_down, arrow_right, arrow_left); }
};

} // namespace game::menu
