/*
 * Plain values for positions and areas, in doubles and with y growing downwards; they compare
 * exactly, with no tolerance.
 */
#pragma once

#include <algorithm>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point operator+(Point offset) const { return {x + offset.x, y + offset.y}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }

    // The left and top edges belong to the rectangle, the right and bottom ones do not, so that a
    // point on the edge between two neighbours lies in only one of them.
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

    /// The overlap is strict: rectangles that only share an edge do not intersect.
    constexpr bool intersects(const Rect& other) const {
        return std::max(x, other.x) < std::min(right(), other.right()) &&
               std::max(y, other.y) < std::min(bottom(), other.bottom());
    }

    // The smallest rectangle around both, with any gap between them. An empty one still counts by
    // its position: a default one united with one of 5 by 5 at (10, 10) gives 15 by 15 at (0, 0).
    constexpr Rect united(const Rect& other) const {
        const double left = std::min(x, other.x);
        const double top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }

    bool operator==(const Rect&) const = default;
};

} // namespace platform
