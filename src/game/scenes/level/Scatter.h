#pragma once

#include "game/ext/Random.h"

namespace game {

/// A random addition to a time or a distance: `step` times a roll of `sides`. The default adds nothing.
struct Scatter {
    int step = 0;
    int sides = 0;

    int draw() const { return step * roll(sides); }
};

} // namespace game
