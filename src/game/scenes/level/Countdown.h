#pragma once

#include "game/scenes/Panel.h"

namespace game {

/// The box that rises at the start of a stage, counts 3, 2, 1, GO and leaves.
class Countdown : public Panel {
public:
    enum class Cue { None, GoShown, GoOver, BoxGone };

    Countdown();

    /// One frame. Returns what has happened in it.
    Cue animate();

private:
    enum class Phase { Waiting, Rising, Counting, Leaving, Over };

    void rise();
    Cue count();
    Cue leave();

    display::Clip* boxstart;
    display::Clip* start_3;
    display::Clip* start_2;
    display::Clip* start_1;
    display::Clip* start_go;
    Phase phase_ = Phase::Waiting;
};

} // namespace game
