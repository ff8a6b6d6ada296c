#pragma once

#include <array>

#include "game/database/Ids.h"

namespace game {

/// A spawner arms a wave after TIME frames or DISTANCE units, and spaces its actors by DISTANCEINNER.
struct SpawnTiming {
    int TIME = 0;
    int DISTANCE = 0;
    int DISTANCEINNER = 0;
};

/// POWER is the damage done to the hero, in half hearts.
struct ActorStats {
    int HP = 0;
    int POWER = 0;
    int SCOREGAINED = 0;
};

/// The numbers that tune an escape, in frames and stage units. They are read through GameDB.
struct EscapeTuning {
    static constexpr int GAMEWIDTH = 450;
    static constexpr int GAMEHEIGHT = 300;

    static constexpr double MAPSPEED = 4;
    static constexpr double MAPSPEEDCOMBOTIME = 5;
    static constexpr double POWERSUIT_MAXSPEED = 14;
    static constexpr double POWERSUIT_MINSPEED = 6.5;
    static constexpr int METER_RATE = 45;
    static constexpr int METER_DISTANCEVALUE = 1;
    static constexpr int SCORE_RATE = 40;
    static constexpr int SCORE_DISTANCEVALUE = 1;
    static constexpr double SCOREBOOSTER_MULT = 2;

    /// The two distances are in metres.
    static constexpr EnumArray<StageId, double> STAGE_DISTANCEREQUIRED{{450, 600, 900, 1200, 1800}};
    static constexpr EnumArray<StageId, int> DISTANCECHANGESCENARIO{{20, 20, 20, 20, 20}};
    static constexpr EnumArray<StageId, int> TIMECHANGESCENARIOCHANCE{{90, 100, 110, 120, 130}};

    /// In percent, for each of a pattern's three coin groups.
    static constexpr std::array<double, 3> COINCHANCE{80, 80, 80};
    static constexpr EnumArray<CoinLevel, int> COIN_VALUE{{1, 2, 3, 4}};

    static constexpr double HERO_DEFAULTPOSITION_X = 100;
    static constexpr double HERO_DEFAULTPOSITION_Y = 246;
    static constexpr double HERO_BLINKINGCOOLDOWN = 30;
    static constexpr int REVIVETIMEINVICIBILITY = 300;
    static constexpr int DELAYGAMEOVER = 180;
    static constexpr double POWERSUIT_DEFAULTPOSITION_X = 105;

    static constexpr EnumArray<HeroId, int> COOLDOWN_ACTION1{{60, 70, 80}};
    /// Frames taken off the cooldown for each level of the hero.
    static constexpr EnumArray<HeroId, double> COOLDOWN_ACTION1_MULT{{1.5, 1.5, 1.5}};
    static constexpr int COOLDOWN_ACTION1_ZUROBINHOOD = 35;
    static constexpr int COOLDOWN_ACTION1_FURY = 30;
    static constexpr int COOLDOWN_ACTION1_FURY_ZUROBINHOOD = 20;
    static constexpr int COOLDOWN_POWERSUITACTION = 60;
    static constexpr int COOLDOWN_ACTION2 = 3000;
    static constexpr int RAPIDSHOT_TIMELIFE = 900;
    static constexpr int TIME_RAPIDSHOT_INNER = 5;
    static constexpr int STEELSTOMACH_TIMELIFE = 900;
    static constexpr int TIME_SPAWNCATARMY = 900;
    static constexpr int TIME_SPAWNCATARMY_INNER = 40;
    static constexpr int TIME_KA_ROBBER = 60;

    /// A buff lasts its base time plus POWERUP_MULTTIMELIFE for each level of its power-up.
    static constexpr int POWERUP_MULTTIMELIFE = 60;
    static constexpr int SHIELD_TIMELIFE = 660;
    static constexpr int FURY_TIMELIFE = 660;
    static constexpr int MAGNET_TIMELIFE = 660;
    static constexpr int CALLALLY_TIMELIFE = 660;
    static constexpr int POLYMORPH_TIMELIFE = 660;
    static constexpr int SCOREBOOSTER_TIMELIFE = 780;
    static constexpr int POWERSUIT_TIMELIFE = 780;
    static constexpr int POWERSUIT_TIMELIFE_TUTORIAL = 1380;
    /// In thousandths. The first applies until the power-up has been bought.
    static constexpr int DEADLYBULLET_BASECHANCE = 10;
    static constexpr int DEADLYBULLET_CHANCEPERLEVEL = 15;

    static constexpr int COMBOTIMEHIT = 30;
    static constexpr int TIMECOMBOTIME = 1200;
    static constexpr int DELAYCOMBOCOUNTER = 600;
    static constexpr int DELAYCOMBOCOUNTERFULL = 120;

    static constexpr int SPAWNTIMENEWS = 30;
    static constexpr int TIMENEWS_SHORT = 600;
    static constexpr int TIMENEWS_MEDIUM = 840;
    static constexpr int TIMENEWS_LONG = 1240;
    /// For each of the three escalation steps; the chances are in percent.
    static constexpr std::array<int, 3> SPAWNTIMENEWS_CHANCE{25, 40, 60};
    static constexpr std::array<int, 3> SPAWNTIMENEWS_TIME{1800, 600, 300};
    static constexpr int GLOBALBUFF_TIME = 900;

    static constexpr SpawnTiming SPAWN_SCIENTIST{320, 900, 40};
    static constexpr SpawnTiming SPAWN_ASSAULTER{360, 1525, 100};
    static constexpr SpawnTiming SPAWN_BERSERKER{360, 1525, 90};
    static constexpr SpawnTiming SPAWN_CRUSHER{360, 1525, 120};
    static constexpr SpawnTiming SPAWN_THROWER{360, 1525};
    static constexpr SpawnTiming SPAWN_GUARDIAN{360, 1525};
    static constexpr SpawnTiming SPAWN_SWAT{360, 1525};
    static constexpr SpawnTiming SPAWN_DROPER{360, 1525};
    static constexpr SpawnTiming SPAWN_WARDEN{360, 1525};
    static constexpr SpawnTiming SPAWN_NEEDLETRAP{320, 900};
    static constexpr SpawnTiming SPAWN_ELECTRICTRAP{320, 900};
    static constexpr SpawnTiming SPAWN_POISONTRAP{320, 900};
    static constexpr SpawnTiming SPAWN_MINETRAP{180, 630};

    static constexpr ActorStats ACTOR_SCIENTIST{1, 0, 5};
    static constexpr ActorStats ACTOR_ASSAULTER{1, 1, 10};
    static constexpr ActorStats ACTOR_THROWER{1, 1, 15};
    static constexpr ActorStats ACTOR_GUARDIAN{5, 2, 20};
    static constexpr ActorStats ACTOR_BERSERKER{4, 2, 25};
    static constexpr ActorStats ACTOR_DROPER{8, 99999, 25};
    static constexpr ActorStats ACTOR_CRUSHER{6, 3, 30};
    static constexpr ActorStats ACTOR_SWAT{10, 3, 40};
    static constexpr ActorStats ACTOR_PATROLBOT{16, 2, 40};
    static constexpr ActorStats ACTOR_WARDEN{14, 3, 40};
    static constexpr ActorStats ACTOR_NEEDLETRAP{1, 1};
    static constexpr ActorStats ACTOR_ELECTRICTRAP{1, 100};
    static constexpr ActorStats ACTOR_POISONTRAP{1, 100};
    static constexpr ActorStats ACTOR_MINETRAP{1, 2, 1};
    static constexpr int ACTOR_UPGRADESCOREGAINED = 0;
};

} // namespace game
