#include "game/ext/Random.h"

#include <random>

namespace game {
namespace {

std::mt19937 generator;

} // namespace

void seedRandom(std::uint32_t seed) {
    generator.seed(seed);
}

int roll(int sides) {
    if (sides < 1) return 0;
    // The standard fixes what the engine gives but not what its distributions make of it.
    const std::uint64_t scaled = std::uint64_t{generator()} * static_cast<std::uint64_t>(sides);
    return static_cast<int>(scaled >> 32) + 1;
}

} // namespace game
