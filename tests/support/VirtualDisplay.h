#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

#include "platform/FramePacer.h"

namespace test {

/// A clock that moves only when the frame loop waits or presents, and a display that refreshes at `hertz`.
/// Drawing takes `drawing`; waking and presenting come back late by up to `lateness`, by chance, as on a real
/// machine. Without the vertical sync, presenting does not wait.
class VirtualDisplay : public platform::LoopClock {
public:
    using Time = platform::FramePacer::Time;

    VirtualDisplay(double hertz, bool vsync,
                   std::chrono::microseconds drawing = std::chrono::microseconds(1500),
                   std::chrono::microseconds lateness = std::chrono::microseconds(600))
        : period_(std::chrono::seconds(1) / hertz), vsync_(vsync), drawing_(drawing), lateness_(lateness) {}

    Time now() override { return time_; }
    void sleepUntil(Time time) override { time_ = std::max(time_, time) + lateness(); }

    /// Draws and presents a picture, and returns when it reaches the screen.
    Time present() {
        time_ += drawing_;
        if (!vsync_) return time_;
        const Time shown = refreshAfter(time_);
        time_ = shown + lateness();
        return shown;
    }

    /// From the next refresh on, the display refreshes at `hertz`, as when it changes its mode.
    void setHertz(double hertz) {
        refreshesFrom_ = refreshAfter(time_);
        period_ = std::chrono::seconds(1) / hertz;
    }

    std::chrono::duration<double> period() const { return period_; }

private:
    Time refreshAfter(Time time) const {
        const double refreshes = std::ceil((time - refreshesFrom_) / period_);
        return refreshesFrom_ + std::chrono::round<Time::duration>(refreshes * period_);
    }

    Time::duration lateness() {
        return std::chrono::microseconds(
            std::uniform_int_distribution<long long>(0, lateness_.count())(random_));
    }

    std::chrono::duration<double> period_;
    bool vsync_;
    std::chrono::microseconds drawing_;
    std::chrono::microseconds lateness_;
    Time refreshesFrom_{};
    Time time_ = Time{} + std::chrono::seconds(1);
    std::mt19937 random_{7};
};

} // namespace test
