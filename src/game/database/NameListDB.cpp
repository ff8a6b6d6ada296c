/*
 * Builds the asset names that depend on an id, by joining fixed text with id parts or stage
 * numbers. Folder and menu names take their id parts in lower case through lower(), while clip
 * names keep the case of outfits and actions. Nothing is cached or looked up, so each call returns
 * a new string.
 */
#include "game/database/NameListDB.h"

#include <cctype>

#include <fmt/format.h>

namespace game::NameListDB {
namespace {

std::string lower(Name text) {
    std::string lowered(text);
    // tolower() is undefined for a negative char value, hence the cast to unsigned char first.
    for (char& letter : lowered) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lowered;
}

std::string heroName(Costume costume) {
    return lower(toText(heroOf(costume)));
}

/// "King" for Zu_King.
Name outfit(Costume costume) {
    const Name id = toText(costume);
    // In an id without an underscore find() gives npos, and npos + 1 wraps to 0, so the whole id
    // is returned.
    return id.substr(id.find('_') + 1);
}

} // namespace

std::string costumeFolder(Costume costume) {
    return fmt::format("assets_level/hero/{}/{}", heroName(costume), lower(outfit(costume)));
}

std::string actorFolder(Name kind) {
    return "assets_level/actor/" + lower(kind);
}

std::string stageFolder(StageId stage, int scaleFactor) {
    return fmt::format("assets_level/background/{}x/{}", scaleFactor, numberOf(stage));
}

std::string menuPortrait(Costume costume) {
    // Default outfits share one outfit name, so the hero's name tells them apart: Zu_Default gives
    // "menu_home_portrait_zu", Zu_King "menu_home_portrait_king".
    return "menu_home_portrait_" + (isDefault(costume) ? heroName(costume) : lower(outfit(costume)));
}

std::string menuCostumeButton(Costume costume, bool on) {
    return fmt::format("btn_customize_{}_{}", isDefault(costume) ? "normal" : lower(outfit(costume)),
                       on ? "on" : "off");
}

std::string menuCharacter(HeroId hero) {
    return "menu_character_" + lower(toText(hero));
}

std::string menuWeapon(HeroId hero) {
    return "menu_weapon_" + lower(toText(hero));
}

std::string menuPowerUpButton(PowerUp type) {
    return "powerup_" + lower(toText(type));
}

std::string menuPowerUpGauge(PowerUp type, bool max) {
    return fmt::format("menu_powerup_{}_{}", lower(toText(type)), max ? "max" : "empty");
}

std::string heroClip(Costume costume, Name action) {
    // Only the clips take the double b; costumeFolder() still ends in "robin".
    const Name spelling = costume == Costume::Zu_Robin ? "Robbin" : outfit(costume);
    return fmt::format("{}{}_{}_", heroName(costume), spelling, action);
}

std::string actorClip(Name kind, Name action) {
    return fmt::format("{}_{}_", lower(kind), action);
}

std::string particleClip(Name kind) {
    return fmt::format("{}_", kind);
}

std::string platformPicture(Name kind) {
    return "platform_" + lower(kind);
}

std::string stagePicture(StageId stage, Name piece) {
    return fmt::format("bg{}_{}", numberOf(stage), piece);
}

} // namespace game::NameListDB
