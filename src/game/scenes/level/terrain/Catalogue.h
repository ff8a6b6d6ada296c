#pragma once

#include <span>

#include "game/scenes/level/terrain/Pattern.h"

namespace game {

/// In every catalogue this pattern lays nothing.
inline constexpr int kEmptyPattern = 0;
/// In every catalogue this pattern has both lines complete and no traps.
inline constexpr int kFeverPattern = 29;

/// Tiles overlap, and the one created first is drawn on top.
enum class TileOrder { ByColumn, ByLine };

struct Catalogue {
    /// By number.
    std::span<const Pattern> patterns;
    /// The patterns that may follow each Family of exit, all equally likely.
    EnumArray<Family, std::span<const int>> successors;
    TileOrder tileOrder;
    /// In fever time a combo coin arrangement takes the place of the coin groups and the standing guards.
    bool comboCoinsInFever;
    bool droperInFever;

    std::span<const int> successorsOf(Family exit) const { return successors[exit]; }
};

/// Stages 1 and 4.
extern const Catalogue kNormalCatalogue;
/// Stages 2 and 3.
extern const Catalogue kTrapCatalogue;
/// Stage 5.
extern const Catalogue kNormal2Catalogue;

} // namespace game
