#pragma once

#include <chrono>
#include <functional>

#include "platform/Application.h"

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

/// When the pictures reach the screen. Where presenting waits for the vertical sync, the times at which it
/// returns are fitted to a steady rhythm that follows the display. Where it does not wait, or stops waiting,
/// the pictures are paced by the clock at the display's rate. A picture that comes late starts the rhythm
/// anew, so that a machine that cannot draw at the refresh draws as often as it can.
class RefreshPacer {
public:
    using Time = FramePacer::Time;

    /// `hertz` is 0 where the display does not say; 60 is taken then.
    RefreshPacer(Time now, double hertz, bool vsync);

    /// After a pause: the next picture is due at once.
    void restart(Time now);

    /// When the picture that is drawn next will be shown.
    Time nextPictureAt() const;
    /// Whether the drawing has to wait for nextPictureAt() by the clock.
    bool pacedByClock() const { return !vsync_; }
    /// Presenting a picture has returned at `now`.
    void presented(Time now);

private:
    using Span = std::chrono::duration<double, std::nano>;

    /// This many presents in a row that return well before the refresh show that they do not wait for it.
    static constexpr int kEarlyPresentsWithoutVsync = 3;

    Span nominal_;
    Span period_;
    bool vsync_;
    bool locked_ = false;
    int early_ = 0;
    /// When the last picture was shown.
    Time shown_;
};

/// Tells the time and waits for it: the system's clock in the program, a virtual one in the tests.
class LoopClock {
public:
    virtual ~LoopClock() = default;
    virtual FramePacer::Time now() = 0;
    virtual void sleepUntil(FramePacer::Time time) = 0;
};

/// The frame loop while the window has the focus: a picture at each refresh, and before each the frames of
/// the game that are due by the time that it is shown. The game's time begins at `launched`.
class FrameSchedule {
public:
    FrameSchedule(LoopClock& clock, FramePacer::Time launched, double hertz, bool vsync);

    /// After the loop has slept without the focus: the time that has passed is forgotten.
    void restart();

    /// Runs the frames that are due, unless `closing` comes true between them, and draws the next picture
    /// between the last two.
    void drawNext(Application& application, const std::function<bool()>& closing);

private:
    LoopClock& clock_;
    FramePacer frames_;
    RefreshPacer refresh_;
};

} // namespace platform
