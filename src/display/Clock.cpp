/*
 * Builds every timed call on one list, whose entries return true to be called again: delayCall()
 * is a tween that acts at its end.
 */
#include "display/Clock.h"

#include <algorithm>
#include <cmath>

namespace display {

Subscription Clock::everyTick(std::function<void()> step) {
    return calls_.add([step = std::move(step)] {
        step();
        return true;
    });
}

Subscription Clock::tween(double seconds, std::function<void(double)> step) {
    // At least one tick, so zero seconds neither divides by zero nor skips the step.
    const long ticks = std::max(1L, std::lround(seconds * kFramesPerSecond));
    return calls_.add([step = std::move(step), ticks, elapsed = 0L]() mutable {
        ++elapsed;
        step(static_cast<double>(elapsed) / static_cast<double>(ticks));
        return elapsed < ticks;
    });
}

Subscription Clock::delayCall(double seconds, std::function<void()> call) {
    return tween(seconds, [call = std::move(call)](double progress) {
        if (progress == 1) call();
    });
}

} // namespace display
