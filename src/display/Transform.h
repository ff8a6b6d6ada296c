#pragma once

#include <cmath>

#include "display/Events.h"

namespace display {

/// A scale followed by a shift, which is all that the display tree needs.
struct Transform {
    Point shift;
    double scaleX = 1;
    double scaleY = 1;

    constexpr Point apply(Point p) const { return {shift.x + p.x * scaleX, shift.y + p.y * scaleY}; }
    constexpr Point invert(Point p) const { return {(p.x - shift.x) / scaleX, (p.y - shift.y) / scaleY}; }

    /// Keeps the direction of the sides: a mirrored rectangle has a negative width or height.
    constexpr Rect directed(const Rect& r) const {
        const Point corner = apply({r.x, r.y});
        return {corner.x, corner.y, r.width * scaleX, r.height * scaleY};
    }

    Rect bounds(const Rect& r) const {
        const Rect d = directed(r);
        return {std::min(d.x, d.right()), std::min(d.y, d.bottom()), std::abs(d.width), std::abs(d.height)};
    }

    /// The transform that applies `inner` first and this one after it.
    constexpr Transform operator*(const Transform& inner) const {
        return {apply(inner.shift), scaleX * inner.scaleX, scaleY * inner.scaleY};
    }
};

/// The straight way from `from` to `to`, at `phase` of it.
constexpr Transform between(const Transform& from, const Transform& to, double phase) {
    const auto blend = [phase](double a, double b) { return a + (b - a) * phase; };
    return {{blend(from.shift.x, to.shift.x), blend(from.shift.y, to.shift.y)},
            blend(from.scaleX, to.scaleX),
            blend(from.scaleY, to.scaleY)};
}

} // namespace display
