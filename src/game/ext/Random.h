#pragma once

#include <cstdint>

namespace game {

/// Restarts the game's one generator. A seed gives the same draws with every compiler and library.
void seedRandom(std::uint32_t seed);

/// A whole number from 1 to `sides`, each equally likely; 0 when there are no sides.
int roll(int sides);

} // namespace game
