/*
 * Answers questions about levels, prices and unlocks from the shared record, and moves its mission
 * slots forward. Prices and gains sit in per-level tables, read through nextStep for the coming
 * level and through sumOfSteps for the levels already reached. A price of 0 means nothing to buy,
 * which lets lowestPrice pass over maxed, owned or locked entries. Counting and clearing are
 * separate: addMissionProgress leaves CLEAR alone until markClearedMissions runs.
 */
#include "game/database/GameDB.h"

#include <numeric>

namespace game {
namespace {

// Entry n holds the step from level n to n + 1, so at kMaxLevel no entry is left and the result is
// 0.
int nextStep(const PerLevel& table, int level) {
    return level >= 0 && level < kMaxLevel ? table[level] : 0;
}

// Level 2 adds entries 0 and 1. The clamp keeps the end iterator inside the table for a level out
// of range.
int sumOfSteps(const PerLevel& table, int level) {
    return std::accumulate(table.begin(), table.begin() + std::clamp(level, 0, kMaxLevel), 0);
}

/// The lowest price above 0 over a set of ids, or 0 when there is none.
template <class Id, class PriceOf>
int lowestPrice(PriceOf priceOf) {
    int lowest = 0;
    for (const Id id : kAll<Id>) {
        const int price = priceOf(id);
        // While lowest is 0 nothing has been found yet: prices 0, 300, 200 take it through 0, 300,
        // 200.
        if (price > 0 && (lowest == 0 || price < lowest)) lowest = price;
    }
    return lowest;
}

} // namespace

int GameRecord::unlockProgress(PowerUp type) const {
    switch (POWERUP[type].COUNTER) {
        case UnlockCounter::Escapes: return ESCAPECOUNT;
        case UnlockCounter::Chips: return CHIPCOUNT;
        case UnlockCounter::Kills: return KILLCOUNT;
    }
    return 0;
}

void GameRecord::addMissionProgress(MissionKind kind, int amount) {
    for (MissionSlot& slot : MISSION) {
        // TYPE is tested first because a slot may have no mission yet.
        if (slot.TYPE && slot.TYPE->kind == kind) slot.PROGRESS = saturatingAdd(slot.PROGRESS, amount);
    }
}

void GameRecord::markClearedMissions() {
    for (MissionSlot& slot : MISSION) {
        if (slot.PROGRESS >= slot.PROGRESS_REQUIREMENT) slot.CLEAR = true;
    }
}

int GameRecord::getBonusCoinExpRequired() const {
    return nextStep(BONUSCOIN_EXPREQUIRED, BONUSCOIN_LEVEL);
}

int GameRecord::getUpgradeHeartStatusValue() const {
    return nextStep(HERO_GROWTH[activeHero()].BONUSHP, activeHeroLevel());
}

int GameRecord::getUpgradePowerStatusValue() const {
    return nextStep(HERO_GROWTH[activeHero()].BONUSPOWER, activeHeroLevel());
}

int GameRecord::getTotalHeartStatusValue() const {
    const HeroGrowth& growth = HERO_GROWTH[activeHero()];
    // The bonus follows the costume in HERO_ACTIVE, not the one highlighted in
    // HERO_SELECT_COSTUME.
    return growth.BASEHP + sumOfSteps(growth.BONUSHP, activeHeroLevel()) + COSTUME[HERO_ACTIVE].BONUSHP;
}

int GameRecord::getTotalPowerStatusValue() const {
    const HeroGrowth& growth = HERO_GROWTH[activeHero()];
    return growth.BASEPOWER + sumOfSteps(growth.BONUSPOWER, activeHeroLevel()) +
           COSTUME[HERO_ACTIVE].BONUSPOWER;
}

int GameRecord::getLowestHeroCost() const {
    return lowestPrice<HeroId>([this](HeroId hero) { return nextStep(HERO_LEVEL_COST, HERO_LEVEL[hero]); });
}

int GameRecord::getHeroCost() const {
    return nextStep(HERO_LEVEL_COST, activeHeroLevel());
}

int GameRecord::getLowestCostumeCost() const {
    return lowestPrice<Costume>(
        [this](Costume costume) { return owns(costume) ? 0 : COSTUME[costume].COST; });
}

int GameRecord::getCostumeCost() const {
    return COSTUME[HERO_SELECT_COSTUME[activeHero()]].COST;
}

int GameRecord::getLowestPowerUpCost() const {
    return lowestPrice<PowerUp>(
        [this](PowerUp type) { return requirementMet(type) ? getPowerUpCost(type) : 0; });
}

int GameRecord::getPowerUpCost(PowerUp type) const {
    return nextStep(POWERUP[type].LEVEL_COST, POWERUP_LEVEL[type]);
}

} // namespace game
