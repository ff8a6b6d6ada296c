#pragma once

#include <cstdint>
#include <iterator>

namespace game {

/// Restarts the game's one generator. A seed gives the same draws with every compiler and library.
void seedRandom(std::uint32_t seed);

/// A whole number from 1 to `sides`, each equally likely; 0 when there are no sides.
int roll(int sides);

/// One of the choices, each equally likely. Where there is only one, no die is thrown.
template <class Choices>
auto drawFrom(const Choices& choices) {
    const int count = static_cast<int>(std::size(choices));
    return choices[count == 1 ? 0 : roll(count) - 1];
}

/// A wait of `base` frames plus `step` frames for each pip of a die.
struct RandomFrames {
    int base;
    int step;
    int sides;

    int draw() const { return base + step * roll(sides); }
};

} // namespace game
