#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "display/Events.h"

namespace display {

/// The distance from one line to the next, as a multiple of the font size.
inline constexpr double kLinePitch = 1.2;

struct TextLayout {
    std::vector<std::string> lines;
    double fontSize = 0;
};

/// The width of a line at font size 1.
using TextMeasure = std::function<double(const std::string&)>;

/// Breaks `text` at spaces and newlines, at the largest size up to `fontSize` at which it fits into `box`.
/// A single line counts as fitting however low the box is.
TextLayout layOutText(std::string_view text, Size box, double fontSize, const TextMeasure& measure);

} // namespace display
