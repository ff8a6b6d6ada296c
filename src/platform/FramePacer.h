#pragma once

#include <chrono>

namespace platform {

/// Turns wall time into whole frames of 1/60 s, whatever the rate of the monitor.
class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    explicit FramePacer(Time now) { restart(now); }

    /// Forgets the time that has passed; the next frame is due at once.
    void restart(Time now);

    /// How many frames to run now. After a stall only a few are caught up and the rest is dropped.
    int takeDueFrames(Time now);

    Time nextFrameAt() const;

    /// Where a picture shown at `time` falls between the last two frames taken, from 0 to 1. It shows the
    /// game one frame behind: the last frame taken began at `time` or before it, and at 1 it is shown as it
    /// stands.
    double phaseAt(Time time) const;

private:
    using Frames = std::chrono::duration<long long, std::ratio<1, 60>>;

    static constexpr int kMostCatchUp = 4;

    Time start_;
    Frames taken_{};
};

} // namespace platform
