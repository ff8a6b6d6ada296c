#pragma once

#include <functional>

#include "display/Subscription.h"

namespace display {

inline constexpr int kFramesPerSecond = 60;

/// The animation clock: it ticks once a frame, and stands still while the stage is stopped.
class Clock {
public:
    Subscription everyTick(std::function<void()> step);

    /// Calls `step` on every tick with the share of the time that has passed, the last time with exactly 1.
    Subscription tween(double seconds, std::function<void(double progress)> step);

    Subscription delayCall(double seconds, std::function<void()> call);

    void tick() { calls_.run(); }
    std::size_t size() const { return calls_.size(); }

private:
    CallList calls_;
};

} // namespace display
