#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "game/database/Ids.h"

namespace game {

/// What the spawners bring in, in the order in which they run.
GAME_IDS(Spawned, Scientist, Assaulter, Berserker, Crusher, Thrower, Guardian, SWAT, Warden, Droper);

// clang-format off
inline constexpr EnumArray<StageId, EnumArray<Spawned, bool>> stage_spawn_valid{{
    // Scientist Assaulter Berserker Crusher Thrower Guardian SWAT   Warden Droper
    {{ true,     true,     false,    false,  true,   false,   false, false, true  }},
    {{ true,     true,     false,    true,   true,   false,   false, false, false }},
    {{ true,     true,     true,     false,  false,  true,    false, false, true  }},
    {{ true,     true,     true,     false,  false,  false,   true,  true,  true  }},
    {{ false,    true,     true,     true,   false,  false,   true,  true,  true  }},
}};
// clang-format on

/// Every stage loads these actors: the scientists before its own, the rest after them.
inline constexpr std::array<std::string_view, 2> kLeadingActors{"scientist", "scientist2"};
inline constexpr std::array<std::string_view, 2> kTrailingActors{"catarmy", "patrolbot"};

/// The actors that a stage loads besides; the unused places are empty.
inline constexpr EnumArray<StageId, std::array<std::string_view, 9>> kStageActors{{
    {"assaulter", "thrower", "needletrap"},
    {"assaulter", "thrower", "crusher", "needletrap", "poisontrap"},
    {"assaulter", "guardian", "droper", "berserker", "electrictrap", "needletrap", "poisontrap"},
    {"assaulter", "swat", "droper", "warden", "berserker", "minetrap", "electrictrap"},
    {"crusher", "assaulter", "swat", "droper", "warden", "berserker", "minetrap", "poisontrap",
     "electrictrap"},
}};

/// The kinds whose folders a stage loads, in the order in which it loads them.
inline std::vector<std::string_view> actorsLoadedBy(StageId stage) {
    std::vector<std::string_view> kinds(kLeadingActors.begin(), kLeadingActors.end());
    for (const std::string_view kind : kStageActors[stage]) {
        if (!kind.empty()) kinds.push_back(kind);
    }
    kinds.insert(kinds.end(), kTrailingActors.begin(), kTrailingActors.end());
    return kinds;
}

/// The chips on each carrier of Ka's cat army at the hero levels 5 to 6, 7 to 8 and 9 to 10.
inline constexpr EnumArray<StageId, std::array<int, 3>> kCatArmyChips{{
    {1, 1, 1},
    {2, 2, 2},
    {2, 3, 3},
    {2, 3, 3},
    {2, 3, 4},
}};

inline constexpr int kSpecialPowerLevel = 5;

} // namespace game
