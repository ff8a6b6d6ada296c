/*
 * Writes a part's channel values into its element. poseAttributes handles the channels that start
 * with @, posePlacement turns the others into a transform and style entries, and isHidden tells
 * whether the part is left out. Missing numbers fall back to values that change nothing.
 */
#include "bake/Posing.h"

#include <algorithm>
#include <sstream>

#include <fmt/core.h>

namespace bake {
namespace {

/// A class would win over these as attributes, so a pose writes them into the element's style.
constexpr std::string_view kStylePrefixes[] = {"fill",  "stroke",  "stop-",  "flood-",     "font-",
                                               "color", "opacity", "letter", "text-anchor"};

void addStyle(Node element, std::string_view property, const std::string& value) {
    // The new value goes last, so that it wins over an earlier one in the same style.
    setAttribute(element, "style",
                 fmt::format("{};{}:{}", element.attribute("style").value(), property, value));
}

double number(const Channels& channels, const char* name, double fallback) {
    const auto found = channels.find(name);
    return found == channels.end() ? fallback : found->second.get<double>();
}

std::pair<double, double> pivotOf(Node element) {
    std::string text = element.attribute("data-pivot").value();
    // "12,30" and "12 30" both give (12, 30); a missing attribute leaves the pivot at (0, 0).
    std::ranges::replace(text, ',', ' ');
    std::pair<double, double> pivot;
    std::istringstream(text) >> pivot.first >> pivot.second;
    return pivot;
}

std::pair<double, double> scaleOf(const Channels& channels) {
    const double scale = number(channels, "scale", 1);
    return {scale * number(channels, "scaleX", 1), scale * number(channels, "scaleY", 1)};
}

} // namespace

void poseAttributes(Node element, const Channels& channels) {
    for (const auto& [channel, value] : channels) {
        if (!channel.starts_with('@')) continue;
        const std::string name = channel.substr(1);
        // A prefix covers a whole family: @stroke-width goes into the style, while @d is set as an
        // attribute.
        if (std::ranges::any_of(kStylePrefixes, [&](auto prefix) { return name.starts_with(prefix); })) {
            addStyle(element, name, asText(value));
        } else {
            setAttribute(element, name.c_str(), asText(value));
        }
    }
}

void posePlacement(Node element, const Channels& channels) {
    if (channels.empty()) return;
    // Lifts a display of none from the element itself; the value of the channel is judged in
    // isHidden.
    if (channels.contains("show")) addStyle(element, "display", "inline");
    if (channels.contains("opacity")) addStyle(element, "opacity", asText(channels.at("opacity")));
    const auto [x, y] = pivotOf(element);
    const auto [scaleX, scaleY] = scaleOf(channels);
    // Read from the right: the pivot moves to the origin, the part is scaled, skewed and turned,
    // then moved back with x and y added. With pivot (10, 20), x 5 and scale 2, the point (12, 20)
    // lands on (19, 20).
    addTransform(element, fmt::format("translate({} {}) rotate({}) skewX({}) scale({} {}) translate({} {})",
                                      x + number(channels, "x", 0), y + number(channels, "y", 0),
                                      number(channels, "rotate", 0), number(channels, "skewX", 0), scaleX,
                                      scaleY, -x, -y));
}

bool isHidden(Node element, const Channels& channels) {
    // A part that is scaled to nothing is left out, because its transform could not be inverted.
    const auto [scaleX, scaleY] = scaleOf(channels);
    if (std::abs(scaleX * scaleY) < 1e-6 || number(channels, "opacity", 1) <= 0) return true;
    // The channel outranks the element's own display, but not a scale or opacity of zero.
    if (channels.contains("show")) return !channels.at("show").get<bool>();
    return element.attribute("display").value() == std::string_view("none");
}

} // namespace bake
