#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

#include "platform/FrameSchedule.h"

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
    /// A time that has passed is not waited for, and the clock comes back at once.
    void sleepUntil(Time time) override {
        if (time > time_) time_ = time + lateness();
    }

    /// Draws and presents a picture, and returns when it reaches the screen.
    Time present() {
        time_ += drawing_;
        if (drawingSpread_.count() > 0)
            time_ += std::chrono::microseconds(
                std::uniform_int_distribution<long long>(0, drawingSpread_.count())(random_));
        // Without the vertical sync, a picture is shown as soon as it is drawn.
        const Time shown = vsync_ ? refreshAfter(time_) : time_;
        time_ = shown + lateness();
        return shown;
    }

    /// Whether presenting waits for the vertical sync from now on: a window that is covered may not.
    void setVsync(bool vsync) { vsync_ = vsync; }
    /// From now on, a `share` of the presents and wakings, as on a machine that is busy with other work, come
    /// back late by up to `most` instead.
    void setHiccups(double share, std::chrono::microseconds most) {
        hiccups_ = share;
        mostHiccup_ = most;
    }

    /// From now on, chance runs as `seed` has it: each seed gives another run of it.
    void setSeed(unsigned seed) { random_.seed(seed); }
    /// From now on, drawing takes up to `spread` longer, by chance.
    void setDrawingSpread(std::chrono::microseconds spread) { drawingSpread_ = spread; }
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
        const bool hiccup = hiccups_ > 0 && std::uniform_real_distribution(0.0, 1.0)(random_) < hiccups_;
        return std::chrono::microseconds(std::uniform_int_distribution<long long>(
            0, hiccup ? mostHiccup_.count() : lateness_.count())(random_));
    }

    std::chrono::duration<double> period_;
    bool vsync_;
    std::chrono::microseconds drawing_;
    std::chrono::microseconds lateness_;
    std::chrono::microseconds drawingSpread_{};
    double hiccups_ = 0;
    std::chrono::microseconds mostHiccup_{};
    Time refreshesFrom_{};
    Time time_ = Time{} + std::chrono::seconds(1);
    std::mt19937 random_{7};
};

} // namespace test
