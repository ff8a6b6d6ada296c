#pragma once

#include <chrono>
#include <deque>
#include <random>

#include "platform/FramePacer.h"

namespace platform {

/// When the pictures reach the screen. Where presents wait for the vertical sync, the times at which they
/// return are fitted to the refreshes of the display, whatever rate the display tells: the told rate is only
/// where the fit starts. Presents come back late by chance, so the fit, and not the return, says when a
/// picture was shown. Where presents do not wait, the pictures are paced by the clock at the told rate.
/// Which of the two holds is found by beginning a picture now and then a little later after the return of the
/// present before than the pictures that it is compared with were begun: the return of a present that
/// waits stays on the refreshes, and that of one that does not moves with it. Where pictures are paced by the
/// clock, the one before it is begun at once for that. Each late picture adds to the evidence, and only a
/// run of them settles it; pictures paced by the clock that come back unlike those begun at once, or much
/// steadier than those paced before them, have it found anew.
/// Between restarts, the time that a picture is drawn for is never earlier than the last one's.
class RefreshPacer {
public:
    using Time = FramePacer::Time;

    /// `hertz` is 0 where the display does not say; 60 is taken then. `vsync` says whether presents are
    /// meant to wait.
    RefreshPacer(Time now, double hertz, bool vsync);

    /// After a pause: the next picture is drawn at once, for that moment, and whether presents wait is found
    /// anew.
    void restart(Time now);
    /// The display tells another rate, as when the window has moved to another one.
    void tell(double hertz);

    /// When to begin drawing the next picture; at once where that has passed.
    Time drawAt() const;
    /// When the picture that is drawn next will be shown.
    Time nextPictureAt() const;
    /// Whether the pictures are paced by the clock, for presents do not wait for the refresh.
    bool pacedByClock() const { return !waiting_; }
    /// The time between refreshes that the fit has found.
    std::chrono::duration<double> period() const { return period_; }
    /// The picture begun at `begun` has been presented, and presenting returned at `now`.
    void presented(Time begun, Time now);

private:
    using Span = std::chrono::duration<double, std::nano>;

    struct Shown {
        /// Counted in refreshes from the first present of the fit.
        long long refresh = 0;
        Time at;
    };
    struct Line {
        Span period{};
        /// The time of refresh 0.
        Time origin;
    };

    /// The least-squares line through `shown`, whose counts of refreshes are not all the same.
    static Line lineThrough(const std::deque<Shown>& shown);
    /// `returns` counted in refreshes of `period`, each after the one before by the nearest whole number of
    /// them.
    static std::deque<Shown> countedIn(const std::deque<Time>& returns, Span period);
    /// How far the furthest of `shown` lies from the line through them, in its refreshes.
    static double furthestOff(const std::deque<Shown>& shown);

    /// Forgets what the late pictures have shown and how many pictures in a row came back unlike the others,
    /// and whether presents wait is found anew from waiting.
    void findAnew();
    Time refreshAt(double refresh) const;
    /// When the next picture is begun unless it is drawn late: at the return of the last present where
    /// presents wait or it is begun at once, else by the clock.
    Time dueAt() const;
    /// When the next picture is due by the clock, where pictures are paced by it.
    Time byClock() const;
    /// Fits the refreshes to a present that returned at `now`.
    void fitTo(Time now);
    void fitLine();
    void refit();
    void judge(Span late, Span latency, Time now);
    /// Keeps the latency of a picture begun at once, for the late ones to be compared with, and sees in that
    /// of any picture whether what presents do has changed.
    void remember(Span latency, bool begunAtOnce);
    /// Whether the latest pictures paced by the clock came back much closer together than those before them,
    /// and no sooner than the fastest of those but a few.
    bool steadied() const;
    /// The refresh as far as the last latencies tell it.
    Span refreshOfLatencies() const;
    /// How far apart the last latencies lie, but for the slowest: there are some wherever a picture is drawn
    /// late or paced by the clock.
    Span spread() const;
    /// Whether the refresh is known: as far as it can be where pictures are paced by the clock, else once the
    /// fit holds as many presents as it takes to lose the line.
    bool refreshKnown() const;
    /// The time between refreshes as far as it is known: where pictures are paced by the clock, the told one,
    /// or a part of the middle latency that the latencies lie on.
    Span refresh() const;

    Span told_{};
    Span period_{};
    /// Whether presents were meant to wait for the vertical sync, and whether they seem to.
    bool vsync_;
    bool waiting_;
    /// The returns of the presents that fit the refreshes, over the span of the fit, from the last few where
    /// it started anew.
    std::deque<Shown> fitted_;
    /// The last few returns of presents taken to wait, whether they fit or not, since the restart.
    std::deque<Time> recent_;
    /// Whether each of the last presents did not fit, the latest in the lowest bit.
    unsigned misfits_ = 0;
    /// The fitted time of refresh 0.
    Time origin_;
    /// When the last picture was drawn for, when it was due, when it was shown and when its present returned.
    Time drawnFor_;
    Time due_;
    Time shown_;
    Time returned_;
    /// How long the last pictures begun at once took from their beginning to their return.
    std::deque<Span> latencies_;
    /// How long the last pictures took, while paced by the clock, that came back like those begun at once,
    /// since whether presents wait was last found anew: the latest sixteen are held against those before
    /// them.
    std::deque<Span> paced_;
    /// Whether the next picture is drawn late on purpose, and by how much, or begun at once where pictures
    /// are paced by the clock, before one that is late or after one that came back unlike the others.
    bool drawLate_ = false;
    Time::duration delay_{};
    /// How long after the return of the present before the last pictures begun at once were begun, for the
    /// work of the loop in between, and the middle of that where the next picture is drawn late.
    std::deque<Span> starts_;
    Span start_{};
    bool atOnce_ = false;
    /// Spaces the late pictures until the evidence settles.
    std::minstd_rand chance_;
    /// When the next picture is drawn late once the evidence has settled.
    Time nextProbe_;
    /// What the late pictures have shown, held from 0, presents wait, to `kSure`, they do not, and whether
    /// that is settled: until it is, every other picture is drawn late.
    double evidence_ = 0;
    bool settled_ = false;
    /// How many pictures in a row, paced by the clock, came back unlike those begun at once, and whether what
    /// presents do has ever been found anew while the pictures were paced by the clock, by those or by the
    /// pictures that steadied.
    int unlike_ = 0;
    bool foundAnew_ = false;
};

} // namespace platform
