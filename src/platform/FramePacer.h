#pragma once

#include <chrono>
#include <deque>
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
/// returns are fitted to the refreshes of the display, whatever rate the display tells: the told rate is only
/// where the fit starts. Presents come back late by chance, so the fit, and not the return, says when a
/// picture was shown. Where presenting does not wait, the pictures are paced by the clock at the told rate.
/// Presents that were to wait and came back at once, as from a window that is covered, are tried again once a
/// second, so that the pictures go back to the refresh when they wait again.
/// A machine that cannot draw at the refresh draws at every second or third one, or as often as it can.
class RefreshPacer {
public:
    using Time = FramePacer::Time;

    /// `hertz` is 0 where the display does not say; 60 is taken then.
    RefreshPacer(Time now, double hertz, bool vsync);

    /// After a pause: the next picture is due at once, and whether presents wait is found anew.
    void restart(Time now);
    /// The display tells another rate, as when the window has moved to another one.
    void tell(double hertz);

    /// When the picture that is drawn next will be shown; never earlier than the last one.
    Time nextPictureAt() const;
    /// Whether the next picture is held back by the clock, for presenting does not wait for the refresh.
    bool pacedByClock() const { return !waiting_ && !trying_; }
    /// The time between refreshes that the fit has found.
    std::chrono::duration<double> period() const { return period_; }
    /// Presenting a picture has returned at `now`.
    void presented(Time now);

private:
    using Span = std::chrono::duration<double, std::nano>;

    struct Shown {
        /// In steps of the rhythm, counted from the first present of the fit.
        long long refresh = 0;
        Time at;
    };

    void startRhythm(Time now);
    void fit();
    void refitToRecent();
    bool cameBackAtOnce() const;
    void paceByClock(Time now);
    void startWaiting(Time now);
    void stopWaiting(Time now);

    Span told_{};
    Span period_{};
    /// Whether presenting was set to wait for the vertical sync, and whether it seems to.
    bool vsync_;
    bool waiting_;
    /// Whether the next picture is drawn at once, to see whether its present waits after the last.
    bool trying_ = false;
    Time nextTry_;
    /// The returns of the presents that fit the rhythm over the last second, since it last started anew.
    std::deque<Shown> rhythm_;
    /// The last few returns, whether they fit or not, or whether presents wait or not.
    std::deque<Time> recent_;
    /// One bit for each of the last presents that did not fit the rhythm.
    unsigned misfits_ = 0;
    /// How many presents in a row have come the same number of refreshes, more than one, after the last.
    int coarseSteps_ = 0;
    long long coarseStep_ = 0;
    /// The fitted time of the rhythm's step 0, and the step at which the last picture was shown.
    Time origin_;
    long long lastRefresh_ = 0;
    /// When the last picture was drawn for.
    Time drawnFor_{};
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
    /// The display tells another rate.
    void tell(double hertz) { refresh_.tell(hertz); }

    /// Runs the frames that are due, unless `closing` comes true between them, and draws the next picture
    /// between the last two.
    void drawNext(Application& application, const std::function<bool()>& closing);

private:
    LoopClock& clock_;
    FramePacer frames_;
    RefreshPacer refresh_;
};

} // namespace platform
