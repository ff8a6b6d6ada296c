/*
 * Counts frames of 1/60 s from one fixed start, so that no rounding error builds up from call to
 * call.
 */
#include "platform/FramePacer.h"

#include <algorithm>

namespace platform {

void FramePacer::restart(Time now) {
    start_ = now;
    taken_ = {};
}

int FramePacer::takeDueFrames(Time now) {
    // Frame 0 begins at the start itself, hence the one added: 20 ms in, two frames have begun.
    // The max keeps an earlier `now` from taking frames back.
    const Frames begun = std::max(taken_, std::chrono::floor<Frames>(now - start_) + Frames(1));
    const long long due = (begun - taken_).count();
    // Dropped frames count as taken too, or they would be due again at the next call.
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

} // namespace platform
