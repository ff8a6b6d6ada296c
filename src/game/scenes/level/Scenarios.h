#pragma once

#include "game/scenes/level/ScenarioTable.h"
#include "game/scenes/level/terrain/TerrainGenerator.h"

namespace game {

/// Decides how dangerous each stretch of the active stage is. The longer a stage lasts, the higher the rolls
/// can come out.
class Scenarios {
public:
    explicit Scenarios(TerrainGenerator& terrain) : terrain_(terrain) {}

    Scenario activescenario = Scenario::Scenario_LowRisk;
    EnumArray<Spawned, Limits> limit_spawn{};
    bool toggle_spawnrandomnews = false;

    /// Draws one of the risk's variants, and withdraws the orders that the terrain has not used yet.
    void setScenario(Scenario scenario);

    void countMetre() { ++meter_distance_changescenario; }
    /// One frame of running.
    void animate();

    static Scenario nextScenario(Scenario current, int riskRoll);

private:
    void applyVariant(const ScenarioTable& table, const ScenarioVariant& variant);

    TerrainGenerator& terrain_;
    int meter_distance_changescenario = 0;
    int countertime_changescenariorisk = 0;
    /// Added to the 20 sides of the risk roll.
    int randomextra_changescenariorisk = 0;
};

} // namespace game
