#include "platform/RefreshPacer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <utility>
#include <vector>

namespace platform {
namespace {

constexpr double kAssumedHertz = 60;
/// The refreshes are fitted to the presents of this last while; a change of rate starts the fit anew.
constexpr std::chrono::seconds kFitSpan(4);
/// Where all the presents of this last while skipped refreshes alike, the refreshes are counted in their
/// step.
constexpr std::chrono::seconds kSteady(1);
/// A present fits the refreshes when it comes back this near one after the last, in refreshes.
constexpr double kFit = 0.25;
/// Where half of the last so many presents do not fit, the line is lost: the rate has changed, or was never
/// the told one, or presents have stopped waiting. Late presents on a busy machine are fewer than that.
constexpr unsigned kLost = 16;
/// The last so many presents say where the fit starts anew, and so many latencies are kept where the pictures
/// come to be paced by the clock.
constexpr std::size_t kRecent = 8;
/// A picture drawn late is compared with the last so many that were begun at once, at the return of the
/// present before.
constexpr std::size_t kLatencies = 16;
/// So many latencies of the pictures paced by the clock are kept, to see whether the latest of them have
/// steadied.
constexpr std::size_t kPaced = 4 * kLatencies;
/// The refresh of the fastest display there is, 540 Hz, and a little less, so that where its presents came
/// back a little early, its own refresh is still tried.
constexpr std::chrono::duration<double> kFastest(1 / 545.0);
/// How often a picture is drawn late to see whether presents wait, once that is settled.
constexpr std::chrono::seconds kProbeEvery(1);
/// A picture is drawn late by at most this part of the refresh that is known: by as much as it can be and
/// still make that refresh where its present waits, on a machine whose presents come back late by chance, so
/// that the drawing's variation hides as little as may be whether its return moved with it.
constexpr double kMostLate = 1.0 / 6;
/// Until the line has held, the refresh is only as far as the latencies tell it, and a picture is late by at
/// most this part of that.
constexpr double kMostLateUnsure = 1.0 / 4;
/// Nor is a picture late by more than this many times the spread of the latencies that it is compared with,
/// which stands out of them: later, it would more often miss its refresh where drawing takes more than one,
/// and where presents wait, those after it, begun at its return, would come back a refresh off the line.
constexpr double kLateBySpread = 1.5;
/// But it is late by no less than this part of the most, for a machine whose latencies hardly vary.
constexpr double kLeastLate = 1.0 / 4;
/// The evidence of the late pictures is held between none, presents wait, and this much, they do not; it is
/// the log of how much likelier what they have shown is where presents do not wait than where they do.
constexpr double kSure = 9;

/// How far `count` lies from the nearest whole number.
double offWhole(double count) {
    return std::abs(count - std::round(count));
}

std::chrono::duration<double, std::nano> middleOf(
    std::vector<std::chrono::duration<double, std::nano>> spans) {
    const auto middle = spans.begin() + static_cast<std::ptrdiff_t>(spans.size() / 2);
    std::ranges::nth_element(spans, middle);
    return *middle;
}

} // namespace

RefreshPacer::RefreshPacer(Time now, double hertz, bool vsync) : vsync_(vsync), waiting_(vsync) {
    tell(hertz);
    period_ = told_;
    restart(now);
}

void RefreshPacer::tell(double hertz) {
    told_ = std::chrono::duration<double>(1 / (hertz > 0 ? hertz : kAssumedHertz));
}

void RefreshPacer::restart(Time now) {
    findAnew();
    fitted_.clear();
    recent_.clear();
    misfits_ = 0;
    drawLate_ = atOnce_ = false;
    origin_ = now;
    returned_ = now;
    // The next picture is drawn at once, for that moment: where the refresh is shorter than the told one, the
    // refresh after one shown a told refresh ago is earlier, and would show the game behind the last picture
    // before the pause.
    due_ = shown_ = now - std::chrono::round<Time::duration>(std::max(period_, told_));
    drawnFor_ = now;
}

void RefreshPacer::findAnew() {
    // Whether presents wait is not known yet: late pictures follow until it is, compared with latencies from
    // now on.
    waiting_ = vsync_;
    evidence_ = kSure / 2;
    settled_ = false;
    unlike_ = 0;
    latencies_.clear();
    paced_.clear();
}

RefreshPacer::Time RefreshPacer::refreshAt(double refresh) const {
    return origin_ + std::chrono::round<Time::duration>(period_ * refresh);
}

RefreshPacer::Time RefreshPacer::dueAt() const {
    return waiting_ || atOnce_ || drawLate_ ? returned_ : byClock();
}

RefreshPacer::Time RefreshPacer::byClock() const {
    // Late drawing is not made up for: the next picture follows at once.
    return std::max(due_ + std::chrono::round<Time::duration>(told_), returned_);
}

RefreshPacer::Time RefreshPacer::drawAt() const {
    return dueAt() + (drawLate_ ? delay_ : Time::duration::zero());
}

RefreshPacer::Time RefreshPacer::nextPictureAt() const {
    // The refresh after the one at which the last picture was shown, or where presents do not wait, as soon
    // as it is drawn; but never before the time that the last picture was drawn for. Where drawing takes more
    // than a refresh, that is early, which shows the game a little behind; later would show it ahead.
    const Time at = waiting_ ? refreshAt(std::floor((shown_ - origin_) / period_ + 0.5) + 1) : drawAt();
    return std::max(at, drawnFor_);
}

void RefreshPacer::presented(Time begun, Time now) {
    const Time drawnFor = nextPictureAt();
    const bool drawnLate = drawLate_;
    // Begun at the return of the present before: where presents wait each picture is, but for a late one.
    const bool atReturn = !drawnLate && (waiting_ || atOnce_);
    const Time due = dueAt();
    const Span late = begun - due;
    const Span latency = now - begun;
    // Paced by the clock, a picture begun at once takes the place of the clock's next one, and a late one
    // takes none.
    if (atOnce_)
        due_ = byClock();
    else if (!drawnLate)
        due_ = due;
    drawLate_ = atOnce_ = false;
    returned_ = now;
    if (waiting_) fitTo(now);
    drawnFor_ = drawnFor;

    if (atReturn) {
        starts_.push_back(late);
        if (starts_.size() > kLatencies) starts_.pop_front();
    }
    if (drawnLate)
        judge(late - start_, latency, now);
    else
        remember(latency, atReturn);
    // Shown at the last refresh before it came back, where it came back late by chance, or where presents
    // do not wait, at the time that it was drawn for. That is taken after whether presents wait may have been
    // found anew: where they are taken to wait again from now on, this picture, paced by the clock, was shown
    // by its return, maybe long after the time that it was drawn for, as where it was slow.
    shown_ = waiting_ ? refreshAt(std::floor((now - origin_) / period_ + kFit)) : drawnFor;
    // Until the evidence settles, a picture is drawn late after one begun at once, or after two or more, by
    // chance; once it has, one a second. Were every other picture late, they would keep in step with drawing
    // that takes two costs by turns, as where every other picture runs a frame of the game: each late one
    // would take the one cost and each begun at once the other, and none would tell anything.
    if (!vsync_ || (settled_ && now < nextProbe_) || (waiting_ && latencies_.size() < kLatencies)) return;
    const auto byChance = [&] { return settled_ || (chance_() & 1U) != 0; };
    if (!atReturn) {
        // A late picture follows one begun at once, as the pictures were that it is compared with. Paced by
        // the clock, the one begun at once may follow another paced by it first.
        atOnce_ = !waiting_ && byChance();
        return;
    }
    if (!waiting_ && unlike_ > 0) {
        // Paced by the clock, a picture begun at once that came back unlike the others is followed by
        // another, not by the late one, to see whether it was slow by chance: where the clock keeps in step
        // with the refreshes, as on a monitor at a whole multiple of the told rate, only such pictures show
        // that presents wait.
        atOnce_ = true;
        return;
    }
    if (waiting_ && !byChance()) return;
    // The delay is counted from where the loop begins a picture at once after the return, past its own work
    // in between, as the pictures that it is compared with were begun.
    drawLate_ = true;
    start_ = middleOf({starts_.begin(), starts_.end()});
    const Span most = refresh() * (refreshKnown() ? kMostLate : kMostLateUnsure);
    delay_ = std::chrono::round<Time::duration>(
        start_ + std::clamp(spread() * kLateBySpread, most * kLeastLate, most));
}

void RefreshPacer::remember(Span latency, bool begunAtOnce) {
    // Paced by the clock, a picture that comes back further from the pictures begun at once than they lie
    // apart shows that what presents do may have changed, as for a covered window that is shown again, maybe
    // on a monitor so much faster than the told rate that a picture late by a sixth of the told refresh
    // misses its own: they are forgotten, and whether presents wait is found anew, from waiting. One that
    // comes back sooner shows that they no longer say how long drawing takes.
    if (!waiting_ && !latencies_.empty()) {
        const Span least = *std::ranges::min_element(latencies_);
        const Span apart = spread();
        const Span most = least + apart;
        // One picture may be slow by chance; two in a row show the change. Once what presents do has been
        // found anew while paced by the clock, drawing that is slow now and then for a few pictures in a row
        // may be taken for it: from then on it takes four, and no more, for where drawing varies the pictures
        // of presents that wait again seldom all come back unlike for longer.
        unlike_ = latency < least - apart || latency > most + apart ? unlike_ + 1 : 0;
        // Whether the pictures paced by the clock steadied changes only where one more is kept.
        if (unlike_ == 0) {
            paced_.push_back(latency);
            if (paced_.size() > kPaced) paced_.pop_front();
        }
        if (unlike_ >= (foundAnew_ ? 4 : 2) || (unlike_ == 0 && steadied())) {
            findAnew();
            foundAnew_ = true;
        }
        if (unlike_ > 0) return;
    }
    if (!begunAtOnce) return;
    latencies_.push_back(latency);
    if (latencies_.size() > kLatencies) latencies_.pop_front();
}

bool RefreshPacer::steadied() const {
    // Where the clock keeps in step with the refreshes, as on a monitor at a whole multiple of the told rate,
    // the pictures of presents that wait again may come back within the spread of those that did not, but
    // most of them as long after their beginning as one another: waiting swallows how drawing varies. They
    // have steadied when the middle one of the latest sixteen lies nearer their least than a third of how far
    // apart the fourth and the thirteenth fastest of the forty-eight before them lay, and none of the latest
    // came back sooner than that fourth fastest, for a present that waits comes back no sooner than drawing
    // takes. The fast side of those before is how drawing varies, whatever slow pictures or a few fast ones
    // come among them, and it is the same where drawing takes one of two costs by turns; drawing that got
    // cheaper comes back sooner than it.
    if (paced_.size() < kPaced) return false;
    const auto latest = paced_.end() - static_cast<std::ptrdiff_t>(kLatencies);
    std::vector<Span> before(paced_.begin(), latest);
    std::vector<Span> since(latest, paced_.end());
    std::ranges::sort(before);
    std::ranges::sort(since);
    const Span fast = before[before.size() / 16];
    return since.front() >= fast &&
           since[since.size() / 2] - since.front() < (before[before.size() / 4] - fast) / 3;
}

RefreshPacer::Span RefreshPacer::spread() const {
    // The slowest one is left out, for one kept while what presents do was being found may have been slow by
    // chance: it would hide that they have changed, and make a late picture later than it need be.
    std::vector<Span> sorted(latencies_.begin(), latencies_.end());
    std::ranges::sort(sorted);
    return sorted[sorted.size() > 2 ? sorted.size() - 2 : sorted.size() - 1] - sorted.front();
}

bool RefreshPacer::refreshKnown() const {
    return !waiting_ || fitted_.size() >= kLost;
}

RefreshPacer::Span RefreshPacer::refresh() const {
    // Until the line has held for a while, the refresh is as far as the latencies tell it. The fit since the
    // line was last lost may be of few presents, or of presents that did not wait.
    if (waiting_) return refreshKnown() ? period_ : refreshOfLatencies();
    // Paced by the clock, it is the told one, but where the latencies lie on whole numbers of a part of the
    // middle one, it is that part. So lie those of presents that wait on a monitor faster than told, whose
    // refresh a picture late by a part of the told one would miss, to come back as if its present did not
    // wait; and so lie those of drawing that takes costs a whole step apart by turns, among which a picture
    // late by a part of the step stands out, where one late by about a step would come back among those of
    // another cost. The part may be of drawing costs that have nothing to do with the refresh, as while the
    // window is covered: a late picture then tells less where presents wait again.
    const Span part = refreshOfLatencies();
    return part < middleOf({latencies_.begin(), latencies_.end()}) ? part : told_;
}

RefreshPacer::Span RefreshPacer::refreshOfLatencies() const {
    // A picture begun at the return of a present that waits comes back a whole number of refreshes later:
    // one, or where drawing takes more, several, and maybe more or fewer by turns. The refresh is taken as
    // the part of the middle latency, down to a quarter, whose whole numbers the latencies lie nearest, in
    // its own refreshes, where each lies within a quarter of one, or else as the middle latency. As for the
    // fit anew, of a part and one that divides it the coarser wins; but where drawing takes three refreshes
    // or four and the middle latency is four, one of three that came back a little late is within a quarter
    // of it, and only the finer part tells that all of them are whole. The latencies of presents that do not
    // wait are those of drawing, which lie on no finer part unless drawing takes so, as where it takes one of
    // two costs by turns.
    const Span middle = middleOf({latencies_.begin(), latencies_.end()});
    Span nearest = middle;
    double least = kFit;
    for (int parts = 1; parts <= 4; ++parts) {
        const Span part = middle / parts;
        double furthest = 0;
        for (Span latency : latencies_) furthest = std::max(furthest, offWhole(latency / part));
        if (furthest < least) {
            least = furthest;
            nearest = part;
        }
    }
    return nearest;
}

void RefreshPacer::judge(Span late, Span latency, Time now) {
    // Begun late, a picture whose present waits comes back at the same refresh, sooner after its beginning by
    // how late it was than the pictures begun at once, or at the next refresh; one whose present does not
    // wait comes back as long after its beginning as they do. So the evidence moves by the log of how many of
    // their latencies lie near the one that it would have if presents do not wait, over how many lie near
    // those that it would have if they do, each with one more so that no count is taken for certain. Near is
    // within half the way to the other outcome. The next refresh is weighed only once it is known: before,
    // what the latencies of presents that do not wait tell could be taken for it.
    const Span near = std::min(late, refresh() - late) / 2;
    const auto around = [&](Span at) {
        return static_cast<double>(std::ranges::count_if(
            latencies_, [&](Span other) { return std::chrono::abs(other - at) <= near; }));
    };
    const double moved = around(latency);
    const double stayed = around(latency + late) + (refreshKnown() ? around(latency + late - refresh()) : 0);
    const double step = std::log((moved + 1) / (stayed + 1));
    nextProbe_ = now + kProbeEvery;
    evidence_ = std::clamp(evidence_ + step, 0.0, kSure);
    if (waiting_ && evidence_ == kSure) {
        waiting_ = false;
        // Once presents are taken to wait again, the line is lost only where half the presents since do not
        // fit it, and by then they are all the returns that it is fitted anew from: not those of presents
        // that did not wait.
        misfits_ = 0;
        // The oldest latencies may be from before what presents do changed: the latest few are kept.
        if (latencies_.size() > kRecent)
            latencies_.erase(latencies_.begin(), latencies_.end() - static_cast<std::ptrdiff_t>(kRecent));
    } else if (!waiting_ && evidence_ == 0) {
        // The fit goes on from the line fitted last: where the presents do not fit it, the line is lost.
        waiting_ = true;
    }
    // It is settled at either end once the refresh is known: before the line holds, a late picture may tell
    // little.
    settled_ = refreshKnown() && (evidence_ == 0 || evidence_ == kSure);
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
    // A present fits where it comes back at a refresh after the last: the next one, or a later one where the
    // picture was late or drawing takes more than a refresh, maybe two and three by turns. One that skipped
    // refreshes fits only after one that fitted, for a line finer than the refreshes meets some of them by
    // chance, as one of 60 Hz meets every other refresh of a 24 Hz display.
    const long long skipped = refresh - std::llround((shown_ - origin_) / period_);
    const bool fits = (skipped == 1 || (skipped > 1 && (misfits_ & 1U) == 0)) && offWhole(place) <= kFit;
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
    // Where more than sixteen presents of the last second fitted, each a whole multiple of some number of
    // refreshes after the one before, the line is that many times finer than they need: a display of 30 Hz on
    // a line of 60, whether its rate has dropped or never was the line's, or drawing that takes that many
    // refreshes throughout. The fit goes on from those presents, counted anew. Where drawing takes two
    // refreshes but a picture of that second missed one, the line stays that of the refreshes.
    const auto since = std::ranges::find_if(
        fitted_, [&](const Shown& shown) { return fitted_.back().at - shown.at <= kSteady; });
    long long common = 0;
    if (fitted_.end() - since > static_cast<std::ptrdiff_t>(kLost))
        for (auto shown = std::next(since); shown != fitted_.end(); ++shown)
            common = std::gcd(common, shown->refresh - std::prev(shown)->refresh);
    if (common > 1) {
        fitted_.erase(fitted_.begin(), since);
        const long long first = fitted_.front().refresh;
        for (Shown& shown : fitted_) shown.refresh = first + (shown.refresh - first) / common;
    }
    // Presents come back a little after the refresh, by chance, so the line runs that little late
    // throughout, which for the motion is the same as on time.
    const Line line = lineThrough(fitted_);
    period_ = line.period;
    origin_ = line.origin;
}

RefreshPacer::Line RefreshPacer::lineThrough(const std::deque<Shown>& shown) {
    const Time start = shown.front().at;
    double meanN = 0, meanT = 0;
    for (const Shown& one : shown) {
        meanN += static_cast<double>(one.refresh);
        meanT += Span(one.at - start).count();
    }
    meanN /= static_cast<double>(shown.size());
    meanT /= static_cast<double>(shown.size());
    double covariance = 0, variance = 0;
    for (const Shown& one : shown) {
        const double n = static_cast<double>(one.refresh) - meanN;
        covariance += n * (Span(one.at - start).count() - meanT);
        variance += n * n;
    }
    const Span period(covariance / variance);
    return {period, start + std::chrono::round<Time::duration>(Span(meanT) - period * meanN)};
}

std::deque<RefreshPacer::Shown> RefreshPacer::countedIn(const std::deque<Time>& returns, Span period) {
    std::deque<Shown> shown = {{0, returns.front()}};
    for (std::size_t i = 1; i < returns.size(); ++i)
        shown.push_back(
            {shown.back().refresh + std::llround((returns[i] - returns[i - 1]) / period), returns[i]});
    return shown;
}

double RefreshPacer::furthestOff(const std::deque<Shown>& shown) {
    const Line line = lineThrough(shown);
    double furthest = 0;
    for (const Shown& one : shown)
        furthest = std::max(
            furthest, std::abs((one.at - line.origin) / line.period - static_cast<double>(one.refresh)));
    return furthest;
}

void RefreshPacer::refit() {
    // The rate has changed, or was never the told one, or presents have stopped waiting, as for a window that
    // is covered. The last intervals are a refresh, or as many refreshes as the machine takes to draw a
    // picture, which may be more or fewer by turns. Counted in the middle interval, or in some part of it no
    // shorter than the refresh of the fastest display, the last presents lie on a line through them: the fit
    // starts anew from them on the one that they lie nearest, in its refreshes, where each of them is within
    // a quarter of a refresh of it, or else from the latest present at the middle interval. Measured in its
    // own refreshes, a line that divides a coarser one lies as far off as that one times the ratio, so of the
    // two the coarser wins. Against a line a present is only as late by chance as itself, where an interval
    // is as late as two presents are. The finer the parts, the likelier some line meets a few presents that
    // do not wait by chance; whether they wait is told by the late pictures, not by the fit.
    std::vector<Span> intervals;
    for (std::size_t i = 1; i < recent_.size(); ++i) intervals.emplace_back(recent_[i] - recent_[i - 1]);
    const Span middle = middleOf(intervals);
    misfits_ = 0;
    std::deque<Shown> nearest;
    double least = kFit;
    for (int parts = 1; middle > Span::zero() && (parts == 1 || middle / parts >= kFastest); ++parts) {
        std::deque<Shown> counted = countedIn(recent_, middle / parts);
        const double furthest = furthestOff(counted);
        if (furthest < least) {
            least = furthest;
            nearest = std::move(counted);
        }
    }
    if (nearest.empty()) {
        period_ = middle;
        nearest = {{0, recent_.back()}};
    }
    fitted_ = std::move(nearest);
    fitLine();
}

} // namespace platform
