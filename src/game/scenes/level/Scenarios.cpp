/*
 * Chooses the risk of each stretch and turns it into spawn limits, a coin level and trap chances.
 * Two measures drive animate: time widens the risk roll, and distance decides when the next roll
 * is due. setScenario withdraws open terrain orders and draws a variant, which applyVariant
 * spreads over limit_spawn and GameDB.
 */
#include "game/scenes/level/Scenarios.h"

#include <algorithm>

#include "game/database/GameDB.h"
#include "game/ext/Random.h"
#include "game/scenes/level/Cadence.h"

namespace game {
namespace {

/// The lowest rolls that lead to medium and to high risk.
struct Transition {
    int toMedium;
    int toHigh;
};

/// Out of low, medium and high risk.
constexpr Transition kTransitions[] = {{30, 90}, {30, 70}, {10, 50}};
static_assert(std::size(kTransitions) == kCount<Scenario> - indexOf(Scenario::Scenario_LowRisk));

constexpr int kRiskSides = 20;
constexpr int kMaxExtraSides = 80;
constexpr int kFirstVariantWithNews = 6;
/// From each trap slot of a pattern to the next.
constexpr int kTrapChanceDrop = 10;

/// The tutorial's scenario leads on as low risk does.
constexpr std::size_t riskIndex(Scenario scenario) {
    // Relies on the tutorial standing before low risk in the enum, so that max lifts it to index
    // 0.
    return indexOf(std::max(scenario, Scenario::Scenario_LowRisk)) - indexOf(Scenario::Scenario_LowRisk);
}

} // namespace

// Out of low risk, 29 stays low, 30 to 89 leads to medium and 90 to high. A roll of 20 sides
// cannot reach 30, so a stage stays at low risk until time has added ten sides.
Scenario Scenarios::nextScenario(Scenario current, int riskRoll) {
    const Transition& transition = kTransitions[riskIndex(current)];
    if (riskRoll >= transition.toHigh) return Scenario::Scenario_HighRisk;
    return riskRoll >= transition.toMedium ? Scenario::Scenario_MediumRisk : Scenario::Scenario_LowRisk;
}

void Scenarios::animate() {
    const StageId stage = GameDB.STAGE_ACTIVE;
    if (everyNthFrame(countertime_changescenariorisk, GameDB.TIMECHANGESCENARIOCHANCE[stage])) {
        randomextra_changescenariorisk = std::min(randomextra_changescenariorisk + 1, kMaxExtraSides);
    }

    if (meter_distance_changescenario < GameDB.DISTANCECHANGESCENARIO[stage]) return;
    meter_distance_changescenario = 0;
    setScenario(nextScenario(activescenario, roll(kRiskSides + randomextra_changescenariorisk)));
    // Replaces the scenario just drawn, whatever the roll was.
    if (GameDB.STAGE_5_CLEARED) setScenario(Scenario::Scenario_HighRisk);
}

void Scenarios::setScenario(Scenario scenario) {
    activescenario = scenario;
    for (StandingGuard& guard : terrain_.standing) guard.spawn = false;
    terrain_.spawn_droper = false;

    const ScenarioTable& table = scenarioTable(GameDB.STAGE_ACTIVE);
    if (scenario == Scenario::Scenario_Tutorial_1) {
        // It brings nothing but the stage's plainest coins.
        toggle_spawnrandomnews = false;
        // No trap chance, and empty limits set every column of the stage to 0.
        applyVariant(table, {0, table.variants.front().coinLevel, {}});
    } else {
        const int number = roll(kVariantsPerRisk);
        toggle_spawnrandomnews = number >= kFirstVariantWithNews;
        // Ten variants in a row belong to one risk: medium has index 1, so a roll of 4 takes entry
        // 13.
        applyVariant(table, table.variants[riskIndex(scenario) * kVariantsPerRisk + number - 1]);
    }
    terrain_.limit_max_spawndroper = limit_spawn[Spawned::Droper].max;
    // Must follow applyVariant, which writes COIN_LEVEL too.
    if (GameDB.STAGE_5_CLEARED) GameDB.COIN_LEVEL = CoinLevel::Coin_Level_4;
}

void Scenarios::applyVariant(const ScenarioTable& table, const ScenarioVariant& variant) {
    for (std::size_t i = 0; i < table.columns.size(); ++i) limit_spawn[table.columns[i]] = variant.limits[i];

    const auto [poorer, richer] = variant.coinLevel;
    GameDB.COIN_LEVEL = fromNumber<CoinLevel>(poorer == richer || roll(2) == 1 ? poorer : richer);

    // A chance of 25 gives the slots 25, 15, 5 and then 0.
    int chance = variant.trapChance;
    for (double& slot : GameDB.TRAPCHANCE) {
        slot = std::max(chance, 0);
        chance -= kTrapChanceDrop;
    }
}

} // namespace game
