#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace test {

/// The chance of the random player, apart from the game's. It gives the same numbers with every compiler.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}

    /// Both ends are included.
    int between(int lowest, int highest) {
        return lowest + static_cast<int>(engine_() % (highest - lowest + 1));
    }
    bool oneIn(int cases) { return between(1, cases) == 1; }

    template <class Range>
    auto anyOf(const Range& choices) {
        return *(std::begin(choices) + between(0, static_cast<int>(std::size(choices)) - 1));
    }

    template <class T>
    T anyOf(std::initializer_list<T> choices) {
        return anyOf<std::initializer_list<T>>(choices);
    }

private:
    std::mt19937 engine_;
};

} // namespace test
