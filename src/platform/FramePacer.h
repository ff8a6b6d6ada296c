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

private:
    using Frames = std::chrono::duration<long long, std::ratio<1, 60>>;

    static constexpr int kMostCatchUp = 4;

    Time start_;
    Frames taken_{};
};

} // namespace platform
