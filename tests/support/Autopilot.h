#pragma once

#include <functional>
#include <vector>

#include "support/LevelDriver.h"

namespace test {

/// Plays a running stage by tapping its controls: it dodges, collects and shoots by what it sees. It draws no
/// random numbers and presses nothing outside of play, so pages and panels are left to its user.
class Autopilot {
public:
    explicit Autopilot(LevelDriver& driver) : driver_(driver) {}

    /// Makes the touches for the next frame. It may be called in any scene.
    void steer();

    void play(int frames);
    /// Returns whether `done` came true within `limit` frames. It is asked before the first one.
    bool playUntil(const std::function<bool()>& done, int limit);

private:
    void tap(LevelDriver::Control control);

    LevelDriver& driver_;
    std::vector<LevelDriver::Control> held_;
};

} // namespace test
