#include "platform/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr double kAssumedHertz = 60;
/// How much of the difference between the rhythm and a present's return goes into the rhythm's phase, and
/// how much into its period. The phase follows in a few refreshes, and the period never swings.
constexpr double kPhaseGain = 1.0 / 8;
constexpr double kPeriodGain = 1.0 / 128;
/// The display's own rate is rounded, but not by this much.
constexpr double kMostRateError = 0.1;

} // namespace

void FramePacer::restart(Time now) {
    start_ = now;
    taken_ = {};
}

int FramePacer::takeDueFrames(Time now) {
    const Frames begun = std::chrono::floor<Frames>(now - start_) + Frames(1);
    const long long due = (begun - taken_).count();
    taken_ = begun;
    return static_cast<int>(std::min<long long>(due, kMostCatchUp));
}

FramePacer::Time FramePacer::nextFrameAt() const {
    return start_ + std::chrono::ceil<Time::duration>(taken_);
}

double FramePacer::phaseAt(Time time) const {
    const std::chrono::duration<double, Frames::period> elapsed = time - start_;
    return std::clamp(elapsed.count() - static_cast<double>(taken_.count()) + 1, 0.0, 1.0);
}

RefreshPacer::RefreshPacer(Time now, double hertz, bool vsync)
    : nominal_(std::chrono::duration<double>(1 / (hertz > 0 ? hertz : kAssumedHertz))),
      period_(nominal_),
      vsync_(vsync) {
    restart(now);
}

void RefreshPacer::restart(Time now) {
    shown_ = now - std::chrono::round<Time::duration>(period_);
    locked_ = false;
    early_ = 0;
}

RefreshPacer::Time RefreshPacer::nextPictureAt() const {
    return shown_ + std::chrono::round<Time::duration>(period_);
}

void RefreshPacer::presented(Time now) {
    const Time expected = nextPictureAt();
    const Span error = now - expected;
    if (!vsync_) {
        // Late drawing is not made up for: the next picture follows at once.
        shown_ = std::max(expected, now - std::chrono::round<Time::duration>(period_));
        return;
    }
    if (error < -period_ / 2 && ++early_ >= kEarlyPresentsWithoutVsync) {
        vsync_ = false;
        shown_ = now;
        return;
    }
    if (error >= -period_ / 2) early_ = 0;
    if (!locked_ || std::abs(error.count()) > period_.count() / 2) {
        // The first picture, a missed refresh or a stall: the rhythm starts again from here.
        shown_ = now;
        locked_ = true;
        return;
    }
    shown_ = expected + std::chrono::round<Time::duration>(error * kPhaseGain);
    period_ = std::clamp(period_ + error * kPeriodGain, nominal_ * (1 - kMostRateError),
                         nominal_ * (1 + kMostRateError));
}

FrameSchedule::FrameSchedule(LoopClock& clock, FramePacer::Time launched, double hertz, bool vsync)
    : clock_(clock), frames_(launched), refresh_(clock.now(), hertz, vsync) {}

void FrameSchedule::restart() {
    const FramePacer::Time now = clock_.now();
    frames_.restart(now);
    refresh_.restart(now);
}

void FrameSchedule::drawNext(Application& application, const std::function<bool()>& closing) {
    const FramePacer::Time shownAt = refresh_.nextPictureAt();
    if (refresh_.pacedByClock()) clock_.sleepUntil(shownAt);
    const int frames = frames_.takeDueFrames(shownAt);
    for (int i = 0; i < frames && !closing(); ++i) application.frame();
    application.render(frames_.phaseAt(shownAt));
    refresh_.presented(clock_.now());
}

} // namespace platform
