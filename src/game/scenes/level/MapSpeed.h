#pragma once

#include <array>

#include "game/database/Ids.h"

namespace game {

/// How many units a frame the four layers of a stage move to the left.
class MapSpeed {
public:
    /// The speed of play: the floor and everything on it move by it.
    double layer1 = 0;

    double layer(int number) const { return number == 1 ? layer1 : farther_[number - 2]; }

    /// Sets the speed of play, and the farther layers to the stage's fractions of it.
    void set(StageId stage, double speed);
    /// Stops all but the layer that moves of its own accord.
    void halt(StageId stage);

private:
    std::array<double, 3> farther_{};
};

} // namespace game
