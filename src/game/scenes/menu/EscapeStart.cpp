/*
 * Fills GameDB with the starting values of an escape, combining saved levels with the balancing
 * constants kept there.
 */
#include "game/scenes/menu/EscapeStart.h"

#include "game/database/GameDB.h"
#include "game/ext/Trace.h"
#include "game/scenes/menu/Missions.h"

namespace game {
namespace {

// A mission's TYPE is left as it is; only its progress and its clear flag start afresh.
void resetEscapeValues() {
    GameDB.REVIVECOST = 0;
    GameDB.CURRENTCOININSTAGE = 0;
    GameDB.CURRENTDISTANCESTAGE = 0;
    GameDB.TOTALDISTANCESTAGE = 0;
    GameDB.CURRENTSCORE = 0;
    GameDB.REVIVETIMES = 0;
    for (MissionSlot& mission : GameDB.MISSION) {
        mission.PROGRESS = 0;
        mission.CLEAR = false;
    }
    GameDB.ACTOR_UPGRADEHP = 0;
    GameDB.ACTOR_UPGRADEPOWER = 0;
    GameDB.KILLCOUNTCURRENTSTAGE = 0;
}

// The bonus is negative and grows with the level: level 3 with a multiplier of 2 gives -6.
void setCooldownActionBonus() {
    GameDB.COOLDOWN_ACTION1_BONUS =
        -GameDB.activeHeroLevel() * GameDB.COOLDOWN_ACTION1_MULT[GameDB.activeHero()];
}

void setPowerUp() {
    // The deadly bullet is never picked up, so its level has no bearing on how often pickups come.
    int levels = 0;
    for (const PowerUp type : kAll<PowerUp>) {
        if (type != PowerUp::DeadlyBullet) levels += GameDB.POWERUP_LEVEL[type];
    }
    // Each level shortens the time: with a base of 30, 2 for each level and 5 levels in all, 20
    // remains.
    GameDB.POWERUP_TOTALTIME = GameDB.POWERUP_TIMEBASE - GameDB.POWERUP_TIMEPERPOWERUPLEVEL * levels;
    trace("POWERUP TIME : {}", GameDB.POWERUP_TOTALTIME);
}

void setDeadlyBulletChance() {
    const int level = GameDB.POWERUP_LEVEL[PowerUp::DeadlyBullet];
    // The base chance applies at level 0 only and is not added to the chance from levels.
    GameDB.DEADLYBULLET_TOTALCHANCE =
        level > 0 ? level * GameDB.DEADLYBULLET_CHANCEPERLEVEL : GameDB.DEADLYBULLET_BASECHANCE;
}

} // namespace

void prepareEscape() {
    GameDB.HERO_TOTALHP = GameDB.getTotalHeartStatusValue();
    GameDB.HERO_TOTALPOWER = GameDB.getTotalPowerStatusValue();
    resetEscapeValues();
    setCooldownActionBonus();
    setMissionProgressRequirement();
    setPowerUp();
    setDeadlyBulletChance();
}

} // namespace game
