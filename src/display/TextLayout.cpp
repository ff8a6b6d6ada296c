/*
 * Finds a layout by trial: each pass wraps the whole text at one font size, tests the lines
 * against the box and, if they are too big, tries again 4% smaller. Widths are measured at font
 * size 1, so the box width is divided by the size instead: 120 units at size 12 leave room for 10.
 */
#include "display/TextLayout.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include <fmt/core.h>

namespace display {
namespace {

constexpr double kShrinkStep = 0.96;
constexpr double kSmallestSize = 1;

void wrapParagraph(const std::string& paragraph, double width, const TextMeasure& measure,
                   std::vector<std::string>& lines) {
    if (measure(paragraph) <= width) {
        lines.push_back(paragraph);
        return;
    }
    std::istringstream words(paragraph);
    std::string line;
    for (std::string word; words >> word;) {
        std::string longer = line.empty() ? word : fmt::format("{} {}", line, word);
        // A first word is taken even if it is too wide; fits then refuses that line, so the text
        // shrinks.
        if (line.empty() || measure(longer) <= width) {
            line = std::move(longer);
        } else {
            lines.push_back(std::exchange(line, word));
        }
    }
    lines.push_back(line);
}

std::vector<std::string> wrap(std::string_view text, double width, const TextMeasure& measure) {
    std::vector<std::string> lines;
    std::istringstream paragraphs{std::string(text)};
    for (std::string paragraph; std::getline(paragraphs, paragraph);)
        wrapParagraph(paragraph, width, measure, lines);
    return lines;
}

bool fits(const TextLayout& layout, Size box, const TextMeasure& measure) {
    const auto count = static_cast<double>(layout.lines.size());
    // Three lines at size 10 need (2 * 1.2 + 1) * 10 = 34 units.
    if (count > 1 && ((count - 1) * kLinePitch + 1) * layout.fontSize > box.height) return false;
    return std::ranges::all_of(
        layout.lines, [&](const std::string& line) { return measure(line) <= box.width / layout.fontSize; });
}

} // namespace

TextLayout layOutText(std::string_view text, Size box, double fontSize, const TextMeasure& measure) {
    for (;; fontSize *= kShrinkStep) {
        TextLayout layout{wrap(text, box.width / fontSize, measure), fontSize};
        // A size of 1 or less is returned whether it fits or not, which ends the loop.
        if (fontSize <= kSmallestSize || fits(layout, box, measure)) return layout;
    }
}

} // namespace display
