#include "platform/FramePacer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <vector>

namespace platform {
namespace {

constexpr double kAssumedHertz = 60;
/// The refreshes are fitted to the presents of this last while; a change of rate starts the fit anew.
constexpr std::chrono::seconds kFitSpan(4);
/// A present fits the refreshes when it comes back this near the one after the last, in refreshes.
constexpr double kFit = 0.25;
/// Where half of the last so many presents do not fit, the line is lost: the rate has changed, or was never
/// the told one, or presents have stopped waiting. Late presents on a busy machine are fewer than that.
constexpr unsigned kLost = 16;
/// The intervals between the last so many presents say where the fit starts anew, and their latencies what a
/// picture drawn late is compared with.
constexpr std::size_t kRecent = 8;
/// How often a picture is drawn late to see whether presents wait, once that is settled.
constexpr std::chrono::seconds kProbeEvery(1);
/// A picture is drawn late by so many times the spread of the last latencies, so that the drawing's variation
/// does not hide whether its return moved with it.
constexpr double kNoise = 2;
/// But where the refresh is known, it is drawn late by no more than this part of it, so that a picture whose
/// present waits still makes its refresh on a machine whose presents come back late by chance. The refresh
/// is known where as many presents have fitted the line as it takes to lose it, or where pictures are paced
/// by the told one; there a picture is drawn late by this part of it whatever the latencies.
constexpr double kMostLate = 1.0 / 6;
/// The evidence of the late pictures is held between none and this much; where it reaches one end, that
/// settles whether presents wait.
constexpr int kSure = 4;

std::chrono::duration<double, std::nano> middleOf(
    std::vector<std::chrono::duration<double, std::nano>> spans) {
    const auto middle = spans.begin() + static_cast<std::ptrdiff_t>(spans.size() / 2);
    std::ranges::nth_element(spans, middle);
    return *middle;
}

} // namespace

void FramePacer::restart(Time now) {
    start_ = now;
    taken_ = {};
}

int FramePacer::takeDueFrames(Time now) {
    const Frames begun = std::max(taken_, std::chrono::floor<Frames>(now - start_) + Frames(1));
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

RefreshPacer::RefreshPacer(Time now, double hertz, bool vsync) : vsync_(vsync), waiting_(vsync) {
    tell(hertz);
    period_ = told_;
    restart(now);
}

void RefreshPacer::tell(double hertz) {
    told_ = std::chrono::duration<double>(1 / (hertz > 0 ? hertz : kAssumedHertz));
}

void RefreshPacer::restart(Time now) {
    waiting_ = vsync_;
    // Whether presents wait is not known yet: late pictures follow one another until it is.
    evidence_ = kSure / 2;
    fitted_.clear();
    recent_.clear();
    latencies_.clear();
    misfits_ = 0;
    drawLate_ = false;
    origin_ = now;
    returned_ = now;
    drawnFor_ = shown_ = now - std::chrono::round<Time::duration>(std::max(period_, told_));
}

RefreshPacer::Time RefreshPacer::refreshAt(double refresh) const {
    return origin_ + std::chrono::round<Time::duration>(period_ * refresh);
}

RefreshPacer::Time RefreshPacer::dueAt() const {
    if (waiting_) return returned_;
    // Late drawing is not made up for: the next picture follows at once.
    return std::max(drawnFor_ + std::chrono::round<Time::duration>(told_), returned_);
}

RefreshPacer::Time RefreshPacer::drawAt() const {
    return dueAt() + (drawLate_ ? delay_ : Time::duration::zero());
}

RefreshPacer::Time RefreshPacer::nextPictureAt() const {
    // The refresh after the one at which the last picture was shown, but never before the time that it was
    // drawn for.
    if (waiting_) return std::max(refreshAt(std::floor((shown_ - origin_) / period_ + 0.5) + 1), drawnFor_);
    // Where presents do not wait, a picture is shown as soon as it is drawn.
    return drawAt();
}

void RefreshPacer::presented(Time begun, Time now) {
    const Time drawnFor = nextPictureAt();
    const bool drawnLate = drawLate_;
    const Span late = begun - dueAt();
    const Span latency = now - begun;
    drawLate_ = false;
    returned_ = now;
    if (waiting_) fitTo(now);
    // Shown at the last refresh before it came back, where it came back late by chance.
    shown_ = waiting_ ? refreshAt(std::floor((now - origin_) / period_ + kFit)) : drawnFor;
    drawnFor_ = drawnFor;

    if (drawnLate) {
        judge(late, latency, now);
    } else {
        latencies_.push_back(latency);
        if (latencies_.size() > kRecent) latencies_.pop_front();
    }
    // Until the evidence settles, one late picture follows another; then one a second.
    const bool settled = evidence_ == 0 || evidence_ == kSure;
    if (!vsync_ || (settled && now < nextProbe_) || latencies_.size() < kRecent) return;
    drawLate_ = true;
    // Paced by the clock, a late picture costs nothing, and it is late by a sixth of the told refresh,
    // however close the last latencies lie. Where presents wait, it must still make its refresh. Where the
    // refresh is not known, then, it is late by no more than half the latency: later, a picture whose present
    // waits comes back at the next refresh about as long after its beginning as the others.
    const Span most = refresh() * (refreshKnown() ? kMostLate : 0.5);
    delay_ = std::chrono::round<Time::duration>(waiting_ ? std::min(spread() * kNoise, most) : most);
}

bool RefreshPacer::refreshKnown() const {
    return !waiting_ || fitted_.size() >= kLost;
}

RefreshPacer::Span RefreshPacer::refresh() const {
    if (!waiting_) return told_;
    // Until the line has held for a while, the refresh is as far as the presents know it: a picture begun at
    // the return of a present that waits comes back a refresh later.
    return refreshKnown() ? period_ : middle();
}

void RefreshPacer::judge(Span late, Span latency, Time now) {
    // Begun late, a picture whose present waits comes back at the same refresh, sooner after its beginning by
    // the delay, or at the next, later by the rest of a refresh. One whose present does not wait comes back
    // as long after its beginning as the others. It has moved where it is within half the delay of their
    // middle one; where they are spread wider than the delay, as when presents wait on a busy machine, or
    // when pictures paced by the clock wait for the refresh again, it has not.
    const Span off = latency - middle();
    const bool moved = spread() <= late && std::chrono::abs(off) <= late / 2;
    // Begun late by about a refresh, or woken late by so much, it could as well have come back at the next
    // refresh: that tells nothing, and the next picture is drawn late instead, since a late one is still due.
    if (moved && std::chrono::abs(off + late - refresh()) < late / 2) return;
    nextProbe_ = now + kProbeEvery;
    // One late picture that tells otherwise does not undo what several have shown.
    evidence_ = std::clamp(evidence_ + (moved ? 1 : -1), 0, kSure);
    if (waiting_ && evidence_ == kSure) {
        waiting_ = false;
        // What came back at once says nothing of the refresh: pictures are paced by the told one.
        period_ = told_;
    } else if (!waiting_ && evidence_ == 0) {
        // The fit goes on from the told refresh: where the presents do not fit it, the line is lost.
        waiting_ = true;
    }
}

RefreshPacer::Span RefreshPacer::middle() const {
    return middleOf({latencies_.begin(), latencies_.end()});
}

RefreshPacer::Span RefreshPacer::spread() const {
    const auto [least, most] = std::ranges::minmax(latencies_);
    return most - least;
}

void RefreshPacer::fitTo(Time now) {
    recent_.push_back(now);
    if (recent_.size() > kRecent) recent_.pop_front();
    if (fitted_.empty()) {
        fitted_ = {{0, now}};
        origin_ = now;
        return;
    }
    const double place = (now - origin_) / period_;
    const long long refresh = std::llround(place);
    // Presents that come back a refresh after the last fit; those that skip refreshes were late by chance, or
    // show a slower rate when there are many of them.
    const bool fits = refresh == std::llround((shown_ - origin_) / period_) + 1 &&
                      std::abs(place - static_cast<double>(refresh)) <= kFit;
    misfits_ = ((misfits_ << 1) | (fits ? 0 : 1)) & ((1U << kLost) - 1);
    if (!fits) {
        if (2 * static_cast<unsigned>(std::popcount(misfits_)) < kLost) return;
        // The line is lost, as where presents have stopped waiting: a picture is drawn late at once to see.
        refit();
        nextProbe_ = now;
        return;
    }
    fitted_.push_back({refresh, now});
    while (now - fitted_.front().at > kFitSpan) fitted_.pop_front();
    fitLine();
}

void RefreshPacer::fitLine() {
    if (fitted_.size() < 2) {
        origin_ = fitted_.back().at -
                  std::chrono::round<Time::duration>(period_ * static_cast<double>(fitted_.back().refresh));
        return;
    }
    // The least-squares line through the returns. Presents come back a little after the refresh, by chance,
    // so the line runs that little late throughout, which for the motion is the same as on time.
    const Time start = fitted_.front().at;
    double meanN = 0, meanT = 0;
    for (const Shown& shown : fitted_) {
        meanN += static_cast<double>(shown.refresh);
        meanT += Span(shown.at - start).count();
    }
    meanN /= static_cast<double>(fitted_.size());
    meanT /= static_cast<double>(fitted_.size());
    double covariance = 0, variance = 0;
    for (const Shown& shown : fitted_) {
        const double n = static_cast<double>(shown.refresh) - meanN;
        covariance += n * (Span(shown.at - start).count() - meanT);
        variance += n * n;
    }
    period_ = Span(covariance / variance);
    origin_ = start + std::chrono::round<Time::duration>(Span(meanT) - period_ * meanN);
}

void RefreshPacer::refit() {
    // The rate has changed, or was never the told one, or presents have stopped waiting, as for a window that
    // is covered. Most of the last intervals are a refresh, or as many refreshes as the machine takes to draw
    // a picture: the fit starts anew from the latest present at the middle one.
    std::vector<Span> intervals;
    for (std::size_t i = 1; i < recent_.size(); ++i) intervals.emplace_back(recent_[i] - recent_[i - 1]);
    period_ = middleOf(intervals);
    misfits_ = 0;
    fitted_ = {{0, recent_.back()}};
    fitLine();
}

FrameSchedule::FrameSchedule(LoopClock& clock, FramePacer::Time launched, double hertz, bool vsync)
    : clock_(clock), frames_(launched), refresh_(clock.now(), hertz, vsync) {}

void FrameSchedule::restart() {
    const FramePacer::Time now = clock_.now();
    frames_.restart(now);
    refresh_.restart(now);
}

void FrameSchedule::drawNext(Application& application, const std::function<bool()>& closing) {
    clock_.sleepUntil(refresh_.drawAt());
    const FramePacer::Time begun = clock_.now();
    const FramePacer::Time shownAt = refresh_.nextPictureAt();
    const int frames = frames_.takeDueFrames(shownAt);
    for (int i = 0; i < frames && !closing(); ++i) application.frame();
    application.render(frames_.phaseAt(shownAt));
    refresh_.presented(begun, clock_.now());
}

} // namespace platform
