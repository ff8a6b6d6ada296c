#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

#include "platform/FramePacer.h"

namespace test {

/// A clock that moves only when the frame loop waits or presents, and a display that refreshes at `hertz`.
/// Drawing takes `drawing`; waking and presenting come a little late, by chance, as on a real machine.
/// Without the vertical sync, presenting does not wait.
class VirtualDisplay : public platform::LoopClock {
public:
    using Time = platform::FramePacer::Time;

    VirtualDisplay(double hertz, bool vsync,
                   std::chrono::microseconds drawing = std::chrono::microseconds(1500))
        : period_(std::chrono::seconds(1) / hertz), vsync_(vsync), drawing_(drawing) {}

    Time now() override { return time_; }
    void sleepUntil(Time time) override { time_ = std::max(time_, time) + lateness(); }

    /// Draws and presents a picture, and returns when it reaches the screen.
    Time present() {
        time_ += drawing_;
        if (!vsync_) return time_;
        const double refreshes = std::ceil((time_ - Time{}) / period_);
        const Time shown = Time{} + std::chrono::round<Time::duration>(refreshes * period_);
        time_ = shown + lateness();
        return shown;
    }

    std::chrono::duration<double> period() const { return period_; }

private:
    Time::duration lateness() {
        return std::chrono::microseconds(std::uniform_int_distribution(0, 600)(random_));
    }

    std::chrono::duration<double> period_;
    bool vsync_;
    std::chrono::microseconds drawing_;
    Time time_ = Time{} + std::chrono::seconds(1);
    std::mt19937 random_{7};
};

} // namespace test
