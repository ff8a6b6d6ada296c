/*
 * Holds the balance tables of the game as compile-time constants: what upgrades cost, what they
 * give and what missions ask for. Tables per level are indexed with the level being left, while
 * the others are indexed with an id, so the order of their rows must follow the order of the ids.
 * The names beside the rows are only comments and do not bind a row to its id. Since nothing here
 * can change at run time, the player's own levels and counters have to be kept elsewhere.
 */
#pragma once

#include <array>
#include <string_view>

#include "game/database/Ids.h"

namespace game {

/// Heroes, power-ups and the coin multiplier all have the levels 0 to 10.
inline constexpr int kMaxLevel = 10;

/// Entry n belongs to the step from level n to level n + 1.
using PerLevel = std::array<int, kMaxLevel>;

/// Health counts half hearts.
struct HeroGrowth {
    // The values at level 0; the two PerLevel tables hold what each further level adds.
    int BASEHP;
    int BASEPOWER;
    PerLevel BONUSHP;
    PerLevel BONUSPOWER;
};

struct CostumeFacts {
    // Zero for the default costumes. The bonus to health is in half hearts too, so 3 means one and
    // a half hearts.
    int COST;
    int BONUSHP;
    int BONUSPOWER;
};

/// The lifetime counter that unlocks a power-up: ESCAPECOUNT, CHIPCOUNT or KILLCOUNT.
enum class UnlockCounter { Escapes, Chips, Kills };

struct PowerUpFacts {
    PerLevel LEVEL_COST;
    UnlockCounter COUNTER;
    // The count of COUNTER that is needed, so its unit changes from row to row: 12500 is chips for
    // Magnet, 400 is kills for DeadlyBullet.
    int REQUIREMENT;
    /// These two only feed the menu's description of the effect.
    double BASEVALUE;
    double MULTVALUE;
};

struct MissionFacts {
    std::string_view NAME;
    std::string_view DESC;
    // The same number is also written out in DESC, which is fixed text. Change both together.
    int TARGET;
};

/// The prices, gains and goals of the game between escapes. They are read through GameDB.
struct Progression {
    // Going from level 0 to 1 costs entry 0, 1000, and from 9 to 10 entry 9, 80000. There is no
    // entry 10, so check for kMaxLevel before indexing. A list that is too short still compiles
    // and fills up with zeros, which would make the last steps cost nothing.
    static constexpr PerLevel HERO_LEVEL_COST{1000,  5000,  10000, 15000, 20000,
                                              30000, 40000, 50000, 60000, 80000};

    // Every step gives each hero exactly one point, either health or power. Over ten levels Zu
    // gains 5 and 5, Vo 7 health and 3 power, Ka 3 health and 7 power.
    static constexpr EnumArray<HeroId, HeroGrowth> HERO_GROWTH{{
        {1, 1, {0, 1, 0, 1, 0, 1, 0, 1, 0, 1}, {1, 0, 1, 0, 1, 0, 1, 0, 1, 0}}, // Zu
        {1, 1, {1, 1, 0, 1, 1, 0, 1, 1, 0, 1}, {0, 0, 1, 0, 0, 1, 0, 0, 1, 0}}, // Vo
        {1, 1, {1, 0, 0, 1, 0, 0, 1, 0, 0, 0}, {0, 1, 1, 0, 1, 1, 0, 1, 1, 1}}, // Ka
    }};

    static constexpr EnumArray<Costume, CostumeFacts> COSTUME{{
        {0, 0, 0},      // Zu_Default
        {50000, 2, 0},  // Zu_Clown
        {80000, 3, 1},  // Zu_King
        {120000, 0, 2}, // Zu_Robin
        {0, 0, 0},      // Vo_Default
        {50000, 2, 0},  // Vo_Bear
        {80000, 3, 1},  // Vo_Lion
        {120000, 3, 3}, // Vo_Gorilla
        {0, 0, 0},      // Ka_Default
        {50000, 2, 0},  // Ka_Police
        {80000, 0, 1},  // Ka_Robber
        {120000, 3, 2}, // Ka_Guerilla
    }};

    // Has to stand before POWERUP, whose initializer reads it. All ten steps together cost 72500,
    // against 90500 for DeadlyBullet.
    static constexpr PerLevel POWERUP_LEVEL_COST{300, 700, 1500, 2500, 4000, 6000, 9000, 12500, 16000, 20000};
    static constexpr PerLevel DEADLYBULLET_LEVEL_COST{1000, 2000,  3500,  4500,  6000,
                                                      8000, 11000, 14500, 18000, 22000};

    static constexpr EnumArray<PowerUp, PowerUpFacts> POWERUP{{
        {POWERUP_LEVEL_COST, UnlockCounter::Escapes, 1, 11, 1},         // Shield
        {POWERUP_LEVEL_COST, UnlockCounter::Escapes, 4, 11, 1},         // Fury
        {POWERUP_LEVEL_COST, UnlockCounter::Chips, 12500, 11, 1},       // Magnet
        {POWERUP_LEVEL_COST, UnlockCounter::Escapes, 30, 13, 1},        // PowerSuit
        {POWERUP_LEVEL_COST, UnlockCounter::Escapes, 10, 11, 1},        // CallAlly
        {POWERUP_LEVEL_COST, UnlockCounter::Escapes, 15, 11, 1},        // Polymorph
        {POWERUP_LEVEL_COST, UnlockCounter::Escapes, 20, 13, 1},        // ScoreBooster
        {DEADLYBULLET_LEVEL_COST, UnlockCounter::Kills, 400, 1.5, 1.5}, // DeadlyBullet
    }};

    static constexpr int POWERUP_TIMEBASE = 3100;
    static constexpr int POWERUP_TIMEPERPOWERUPLEVEL = 17;

    static constexpr EnumArray<StageId, int> STAGE_COST{{0, 50, 150, 300, 500}};
    static constexpr int REVIVEBASECOST = 25;

    static constexpr double BONUSCHIP_RATE = 0.33;
    static constexpr double BONUSCOIN_LEVEL_MULT = 0.25;
    static constexpr EnumArray<Risk, int> BONUSCOIN_MISSION{{1, 4, 7}};
    static constexpr int BONUSCOIN_MISSION_ALL = 3;
    static constexpr PerLevel BONUSCOIN_EXPREQUIRED{3, 6, 10, 15, 25, 35, 50, 70, 100, 140};

    static constexpr EnumArray<Risk, int> MISSION_CHIP{{250, 800, 2000}};

    // The outer index is the kind and the inner one the risk, with the easiest target first.
    static constexpr EnumArray<MissionKind, EnumArray<Risk, MissionFacts>> MISSION_TABLE{{
        {{{"HAVE MERCY I", "Let-off 12 scientists in single escape", 12},
          {"HAVE MERCY II", "Let-off 50 scientists in single escape", 50},
          {"HAVE MERCY III", "Let-off 120 scientists in single escape", 120}}},
        {{{"RUTHLESS I", "Knock out 5 guards in single escape", 5},
          {"RUTHLESS II", "Knock out 30 guards in single escape", 30},
          {"RUTHLESS III", "Knock out 60 guards in single escape", 60}}},
        {{{"RICH I", "Collect 80 chips in single escape", 80},
          {"RICH II", "Collect 400 chips in single escape", 400},
          {"RICH III", "Collect 1250 chips in single escape", 1250}}},
        {{{"AGILE I", "Reach 150m in single escape", 150},
          {"AGILE II", "Reach 500m in single escape", 500},
          {"AGILE III", "Reach 1000m in single escape", 1000}}},
        {{{"MANIAC I", "Do FeverTime 1 times in single escape", 1},
          {"MANIAC II", "Do FeverTime 3 times in single escape", 3},
          {"MANIAC III", "Do FeverTime 5 times in single escape", 5}}},
        {{{"LIGHTFOOTED I", "Avoid 4 traps in single escape", 4},
          {"LIGHTFOOTED II", "Avoid 15 traps in single escape", 15},
          {"LIGHTFOOTED III", "Avoid 30 traps in single escape", 30}}},
        {{{"ACROBATIC I", "Jump 40 times in single escape", 40},
          {"ACROBATIC II", "Jump 80 times in single escape", 80},
          {"ACROBATIC III", "Jump 300 times in single escape", 300}}},
    }};

    // Returns a reference into the static table, so it stays valid and copies nothing.
    static constexpr const MissionFacts& missionFacts(MissionType type) {
        return MISSION_TABLE[type.kind][type.risk];
    }
};

} // namespace game
