#pragma once

#include <array>
#include <span>

#include "game/scenes/level/StageFacts.h"

namespace game {

struct Limits {
    int min = 0;
    int max = 0;

    bool operator==(const Limits&) const = default;
};

struct ScenarioVariant {
    /// In percent, for the first trap slot of a pattern.
    int trapChance = 0;
    /// Two levels are tossed for.
    Limits coinLevel;
    /// One for each of the stage's columns. Of the Droper's only the maximum counts.
    Limits limits[7];
};

inline constexpr int kVariantsPerRisk = 10;

struct ScenarioTable {
    std::span<const Spawned> columns;
    /// Low risk first, then medium, then high.
    std::span<const ScenarioVariant, std::size_t{3} * kVariantsPerRisk> variants;
};

const ScenarioTable& scenarioTable(StageId stage);

} // namespace game
