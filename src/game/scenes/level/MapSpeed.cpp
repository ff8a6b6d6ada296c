#include "game/scenes/level/MapSpeed.h"

namespace game {
namespace {

struct Parallax {
    /// For the layers 2 to 4; a stage with three layers has 0 for the fourth.
    std::array<double, 3> divisors{};
    /// The sea creatures swim on, and the sky keeps moving.
    int restlessLayer = 0;
};

constexpr EnumArray<StageId, Parallax> kParallax{{
    {{16, 32, 0}, 2},
    {{8, 16, 32}},
    {{8, 10, 32}},
    {{8, 16, 0}},
    {{8, 12, 3}, 4},
}};

} // namespace

void MapSpeed::set(StageId stage, double speed) {
    layer1 = speed;
    for (std::size_t i = 0; i < farther_.size(); ++i) {
        if (const double divisor = kParallax[stage].divisors[i]; divisor != 0) farther_[i] = speed / divisor;
    }
}

void MapSpeed::halt(StageId stage) {
    layer1 = 0;
    for (int number = 2; number <= 4; ++number) {
        if (number != kParallax[stage].restlessLayer) farther_[number - 2] = 0;
    }
}

} // namespace game
