/*
 * Ties each action and buff to its frame prefix, playback and offset, and builds all clips of the
 * hero from these tables. createHeroArt() adds the hero's own clips first, then those of the
 * allies and last the buff icons, which is also their drawing order. clipOf() and iconOf() read
 * the same tables, so a name is changed in one place.
 */
#include "game/database/NameListDB.h"
#include "game/objects/Hero.h"
#include "game/objects/LevelAssets.h"

namespace game {
namespace {

struct ActionArt {
    NameListDB::Name name;
    Playback playback;
};

// One row for each HeroAction, in its order. Start must play Once, because Hero::animateMotion()
// waits for its last frame before the run begins.
constexpr EnumArray<HeroAction, ActionArt> kActions{{
    {"Start", Playback::Once},
    {"Run", Playback::Repeat},
    {"Jump", Playback::Still},
    {"Land", Playback::Still},
    {"Flinch", Playback::Still},
    {"DeadNormal", Playback::Repeat},
    {"DeadElectrified", Playback::Once},
}};

constexpr EnumArray<HeroId, display::Point> kStartOffset{{{-3, -1}, {0, -2}, {0, -1.5}}};
// Puts an ally 8 units to the left of the hero and 2 lower, as y grows downwards.
constexpr display::Point callally_correction{-8, 2};

struct IconArt {
    NameListDB::Name name;
    display::Point offset;
    Playback playback = Playback::Repeat;
};

// One row for each Buff, in its order. The smoke plays Once so that it comes to an end, at which
// Hero::animateBuff() hides it.
constexpr EnumArray<Buff, IconArt> kIcons{{
    {"icon_buffarmyofcat", {-2, -35}},
    {"icon_bufffury", {-5, -25}},
    {"icon_buffmagnet", {-3, -40}},
    {"icon_buffpolymorph", {0, -35}},
    {"icon_buffrapidshot", {-2, -35}},
    {"icon_buffscorebooster", {-2, -35}},
    {"icon_buffshield", {-2, -3}},
    {"icon_buffsteelstomach", {-2, -37}},
    {"callallysmoke", {0, 0}, Playback::Once},
}};

} // namespace

std::string clipOf(Costume costume, HeroAction action) {
    return NameListDB::heroClip(costume, kActions[action].name);
}

std::string iconOf(Buff buff) {
    return NameListDB::particleClip(kIcons[buff].name);
}

void Hero::createHeroArt() {
    const auto addAction = [this](Costume costume, HeroAction action, display::Point offset) {
        return addClip(*this, assets_level_hero, clipOf(costume, action), kActions[action].playback, offset);
    };

    for (const HeroAction action : kAll<HeroAction>) {
        // Only the Start clip needs a shift of its own for each hero; the other actions sit on the
        // origin.
        const auto offset = action == HeroAction::Start ? kStartOffset[heroOf(NAME)] : display::Point{};
        heroArt[action] = addAction(NAME, action, offset);
    }
    for (const HeroId ally : kAll<HeroId>) {
        for (const HeroAction action : kAll<HeroAction>) {
            // An ally arrives in a puff of smoke instead.
            if (action == HeroAction::Start) continue;
            // Allies wear their default costume, whatever the player has chosen for the hero.
            heroArtAlly[ally][action] = addAction(defaultCostume(ally), action, callally_correction);
        }
    }
    for (const Buff buff : kAll<Buff>) {
        const IconArt& icon = kIcons[buff];
        iconArt[buff] = addClip(*this, assets_level_ui, iconOf(buff), icon.playback, icon.offset);
    }
}

} // namespace game
