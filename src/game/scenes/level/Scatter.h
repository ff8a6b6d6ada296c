#pragma once

#include "game/ext/Random.h"

namespace game {

/// A random addition to a time or a distance: `step` times a roll of `sides`.
struct Scatter {
    int step;
    int sides;

    int draw() const { return step * roll(sides); }
};

} // namespace game
