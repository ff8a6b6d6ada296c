#pragma once

#include <array>

#include "game/play/Dice.h"
#include "support/GameDriver.h"

namespace test {

inline constexpr display::Rect kWholeStage{0, 0, 450, 300};

/// Three fingers that tap, hold and slide at random, mostly on something that can be pressed.
class Fingers {
public:
    Fingers(GameDriver& game, Dice& dice) : game_(game), dice_(dice) {}

    /// Makes the touches for the next frame. An idle finger comes down once in `restlessness` frames.
    /// Controls outside of `focus` are seldom chosen.
    void fidget(int restlessness, const display::Rect& focus = kWholeStage);
    void liftAll();

private:
    struct Finger {
        int id;
        bool down = false;
        int framesLeft = 0;
        display::Point at{};
    };

    void lift(Finger& finger);
    display::Point anywhere();
    display::Point anyControl(const display::Rect& focus);

    GameDriver& game_;
    Dice& dice_;
    /// The other players' fingers have lower ids.
    std::array<Finger, 3> fingers_{{{10}, {11}, {12}}};
};

} // namespace test
