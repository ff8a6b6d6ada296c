#include "platform/FramePacer.h"

#include <algorithm>

namespace platform {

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

} // namespace platform
