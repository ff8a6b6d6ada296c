/*
 * Decides where an object is drawn between two frames. movesSteadily() compares the newest step
 * with those in the track, and place() then interpolates, carries the steady step across a jump,
 * or takes the present place.
 */
#include "display/FrameBlend.h"

#include <algorithm>
#include <cmath>

namespace display {
namespace {

constexpr double kMostGrowth = 2;
/// A step that comes within this share of the last one goes on from it.
constexpr double kRepeated = 0.25;

bool scalesSteadily(double before, double now) {
    // Zero gives no usable ratio. Mirroring gives a negative one, which fails the lower limit
    // below.
    if (before == 0 || now == 0) return before == now;
    const double ratio = now / before;
    return ratio >= 1 / kMostGrowth && ratio <= kMostGrowth;
}

bool keepsItsLook(const Transform& before, const Transform& now) {
    return scalesSteadily(before.scaleX, now.scaleX) && scalesSteadily(before.scaleY, now.scaleY);
}

double length(Point step, Point toStage) {
    return std::hypot(step.x * toStage.x, step.y * toStage.y);
}

Point difference(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}

} // namespace

bool movesSteadily(const Track& track, const Transform& now, Point toStage, double setOff) {
    if (!keepsItsLook(track.before, now)) return false;
    const Point step = difference(now.shift, track.before.shift);
    // In stage units, after a steady step of 40 a step of 80 passes, but 100 differs by 60 and
    // fails. A second 100 passes, since it repeats the last step.
    return length(difference(step, track.step), toStage) <= std::max(setOff, length(track.step, toStage)) ||
           length(difference(step, track.last), toStage) <= kRepeated * length(track.last, toStage);
}

Transform FrameBlend::place(const Track& track, const Transform& now, const Transform& parentToScreen) const {
    if (phase >= 1 || track.notedIn != frame) return now;
    const Point toStage{parentToScreen.scaleX / pixelsPerUnit, parentToScreen.scaleY / pixelsPerUnit};
    const double at = std::max(phase, 0.0);
    if (movesSteadily(track, now, toStage)) return between(track.before, now, at);
    if (!keepsItsLook(track.before, now)) return now;
    // With a steady step of 5, a strip that wraps to 97 is drawn at 93.25 when the phase is 0.25.
    return {{now.shift.x - track.step.x * (1 - at), now.shift.y - track.step.y * (1 - at)},
            now.scaleX,
            now.scaleY};
}

} // namespace display
