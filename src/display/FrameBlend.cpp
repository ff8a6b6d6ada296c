#include "display/FrameBlend.h"

#include <algorithm>
#include <cmath>

namespace display {
namespace {

/// In stage units. Nothing in play moves 20 in a frame; a strip that wraps or a tile that comes round again
/// jumps hundreds.
constexpr double kLongestStep = 40;
constexpr double kMostGrowth = 2;

bool scalesSteadily(double before, double now) {
    if (before == 0 || now == 0) return before == now;
    const double ratio = now / before;
    return ratio >= 1 / kMostGrowth && ratio <= kMostGrowth;
}

} // namespace

bool movesSteadily(const Transform& before, const Transform& now, Point toStage) {
    if (!scalesSteadily(before.scaleX, now.scaleX) || !scalesSteadily(before.scaleY, now.scaleY))
        return false;
    return std::hypot((now.shift.x - before.shift.x) * toStage.x,
                      (now.shift.y - before.shift.y) * toStage.y) <= kLongestStep;
}

Transform FrameBlend::place(const Track& track, const Transform& now, const Transform& parentToScreen) const {
    if (phase >= 1 || track.notedIn != frame) return now;
    const Point toStage{parentToScreen.scaleX / pixelsPerUnit, parentToScreen.scaleY / pixelsPerUnit};
    const double at = std::max(phase, 0.0);
    if (movesSteadily(track.before, now, toStage)) return between(track.before, now, at);
    // A new look, such as a mirroring, shows at once.
    if (!movesSteadily(track.before, {track.before.shift, now.scaleX, now.scaleY}, toStage)) return now;
    return {{now.shift.x - track.step.x * (1 - at), now.shift.y - track.step.y * (1 - at)},
            now.scaleX,
            now.scaleY};
}

} // namespace display
