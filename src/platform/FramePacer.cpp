#include "platform/FramePacer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

namespace platform {
namespace {

constexpr double kAssumedHertz = 60;
/// No display refreshes faster; presents that come back sooner than this do not wait for it.
constexpr double kFastestHertz = 400;
/// The rhythm is fitted over the presents of this last while, so that it follows a change of rate soon.
constexpr std::chrono::seconds kFitSpan(1);
/// A pause this long, as when a scene loads, starts the rhythm anew.
constexpr std::chrono::milliseconds kStall(250);
/// A present fits the rhythm when it comes back this near a refresh, in refreshes.
constexpr double kFit = 0.25;
/// Of the last eight presents, this many that do not fit show that the rhythm has changed.
constexpr int kMisfitsOfAChange = 3;
constexpr std::size_t kRecent = 8;
/// How often presents that came back at once are tried again for whether they wait.
constexpr std::chrono::seconds kTryAgain(1);

} // namespace

void FramePacer::restart(Time now) {
    start_ = now;
    taken_ = {};
}

int FramePacer::takeDueFrames(Time now) {
    // Never fewer than have been taken, however early `now` is: no frame runs twice.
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
    if (!waiting_) period_ = told_;
}

void RefreshPacer::restart(Time now) {
    waiting_ = vsync_;
    trying_ = false;
    rhythm_.clear();
    recent_.clear();
    misfits_ = 0;
    origin_ = now - std::chrono::round<Time::duration>(period_);
    lastRefresh_ = 0;
}

RefreshPacer::Time RefreshPacer::nextPictureAt() const {
    // Where the fit has moved back, as after a change of rate, the picture is drawn for the same time as the
    // last: the game never runs back.
    return std::max(drawnFor_, origin_ + std::chrono::round<Time::duration>(
                                             period_ * static_cast<double>(lastRefresh_ + 1)));
}

void RefreshPacer::presented(Time now) {
    drawnFor_ = nextPictureAt();
    recent_.push_back(now);
    if (recent_.size() > kRecent) recent_.pop_front();
    if (!waiting_) return paceByClock(now);
    if (rhythm_.empty() || now - rhythm_.back().at > kStall) return startRhythm(now);
    if (cameBackAtOnce()) return stopWaiting(now);

    const double place = (now - origin_) / period_;
    const long long refresh = std::llround(place);
    const bool fits = refresh > lastRefresh_ && std::abs(place - static_cast<double>(refresh)) <= kFit;
    misfits_ = ((misfits_ << 1) | (fits ? 0 : 1)) & ((1U << kRecent) - 1);
    const long long step = refresh - lastRefresh_;
    coarseSteps_ = fits && step > 1 && (step == coarseStep_ || coarseSteps_ == 0) ? coarseSteps_ + 1 : 0;
    coarseStep_ = step;
    // Present after present a few refreshes apart, and by chance near enough to a refresh, shows that the
    // display has slowed down, or the drawing has, as surely as presents that do not fit.
    const bool changed =
        coarseSteps_ >= kMisfitsOfAChange || (!fits && std::popcount(misfits_) >= kMisfitsOfAChange);
    if (changed) {
        refitToRecent();
    } else if (fits) {
        rhythm_.push_back({refresh, now});
        while (now - rhythm_.front().at > kFitSpan) rhythm_.pop_front();
        fit();
    } else {
        // Come back late by chance: it was shown at the last refresh before.
        lastRefresh_ = std::max(lastRefresh_ + 1, static_cast<long long>(std::floor(place + kFit)));
    }
}

void RefreshPacer::startRhythm(Time now) {
    rhythm_ = {{0, now}};
    recent_ = {now};
    misfits_ = 0;
    coarseSteps_ = 0;
    fit();
}

bool RefreshPacer::cameBackAtOnce() const {
    // However late some come back by chance, presents that wait take a refresh each, one after another.
    return recent_.size() == kRecent &&
           recent_.back() - recent_.front() < std::chrono::duration<double>((kRecent - 1) / kFastestHertz);
}

void RefreshPacer::paceByClock(Time now) {
    if (trying_) {
        trying_ = false;
        // Drawn at once after the last, it came back a refresh later: presents wait again.
        if (now - recent_[recent_.size() - 2] >= std::chrono::duration<double>(1 / kFastestHertz))
            return startWaiting(now);
        nextTry_ = now + kTryAgain;
    } else if (vsync_ && now >= nextTry_) {
        trying_ = true;
    }
    // Late drawing is not made up for: the next picture follows at once.
    const Time soonest = now - std::chrono::round<Time::duration>(period_);
    origin_ = trying_ ? soonest : std::max(nextPictureAt(), soonest);
    lastRefresh_ = 0;
}

void RefreshPacer::startWaiting(Time now) {
    waiting_ = true;
    startRhythm(now);
}

void RefreshPacer::stopWaiting(Time now) {
    waiting_ = false;
    period_ = told_;
    origin_ = now - std::chrono::round<Time::duration>(period_);
    lastRefresh_ = 0;
    nextTry_ = now + kTryAgain;
}

void RefreshPacer::fit() {
    // A machine that always takes two refreshes to draw a picture has a rhythm of two refreshes: presents
    // that come the same number of refreshes apart, more than one, start the fit anew with that rhythm.
    lastRefresh_ = rhythm_.back().refresh;

    // The least-squares line through the returns. Presents come back a little after the refresh, by chance,
    // so the line runs that little late throughout, which for the motion is the same as on time.
    const Time start = rhythm_.front().at;
    if (rhythm_.size() >= 2) {
        double meanN = 0, meanT = 0;
        for (const Shown& shown : rhythm_) {
            meanN += static_cast<double>(shown.refresh);
            meanT += Span(shown.at - start).count();
        }
        meanN /= static_cast<double>(rhythm_.size());
        meanT /= static_cast<double>(rhythm_.size());
        double covariance = 0, variance = 0;
        for (const Shown& shown : rhythm_) {
            const double n = static_cast<double>(shown.refresh) - meanN;
            covariance += n * (Span(shown.at - start).count() - meanT);
            variance += n * n;
        }
        period_ = Span(covariance / variance);
        origin_ = start + std::chrono::round<Time::duration>(Span(meanT) - period_ * meanN);
    } else {
        origin_ = start - std::chrono::round<Time::duration>(period_ * static_cast<double>(lastRefresh_));
    }
}

void RefreshPacer::refitToRecent() {
    // The rate has changed, or was never the told one: the rhythm is found anew in the last few presents.
    // Where some of them missed a refresh, the shorter intervals are the rhythm.
    std::vector<double> intervals;
    for (std::size_t i = 1; i < recent_.size(); ++i)
        intervals.push_back(Span(recent_[i] - recent_[i - 1]).count());
    std::vector<double> sorted = intervals;
    std::ranges::sort(sorted);
    double base = sorted[sorted.size() / 2];
    const auto shorter =
        std::ranges::count_if(sorted, [&](double interval) { return interval < base * 0.75; });
    if (shorter >= 2) base = sorted[static_cast<std::size_t>(shorter) / 2];

    // Back from the latest present, as far as they keep to that rhythm.
    rhythm_ = {{0, recent_.back()}};
    long long refresh = 0;
    for (std::size_t i = intervals.size(); i > 0; --i) {
        const double refreshes = intervals[i - 1] / base;
        const long long steps = std::llround(refreshes);
        if (steps < 1 || std::abs(refreshes - static_cast<double>(steps)) > kFit) break;
        refresh -= steps;
        rhythm_.push_front({refresh, recent_[i - 1]});
    }
    period_ = Span(base);
    misfits_ = 0;
    coarseSteps_ = 0;
    fit();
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
