#pragma once

#include "game/scenes/level/terrain/Grid.h"

namespace game {

/// Where the hero is put on a line.
inline constexpr LineHeights Hero_Line_PositionY{140, 195, 246};
/// A hero that falls to the floor comes to rest one unit lower than that.
inline constexpr double kFloorLandingY = Hero_Line_PositionY[3] + 1;
/// Shots break here, and there is nothing below it to drop to.
inline constexpr double kFloorSurfaceY = Line_PositionY[3] - 9;

} // namespace game
