/*
 * Mixes two JSON values by a share and supplies the easing curves selectable by name. Strings are
 * taken apart into a pattern of marks and a list of numbers; if both patterns agree, the numbers
 * are mixed pairwise and written back between the marks of the first. Whatever cannot be mixed
 * falls back to `from`, so a blend does not fail on unlike values, while an unknown easing name
 * throws.
 */
#include "bake/Blend.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "bake/Error.h"

namespace bake {
namespace {

// Four parabolas of one steepness. As 7.5625 is 2.75 squared, neighbours meet at height 1: at t =
// 2/2.75 the second gives 0.25 + 0.75.
double bounce(double t) {
    const auto arc = [t](double centre, double low) { return 7.5625 * (t - centre) * (t - centre) + low; };
    if (t < 1 / 2.75) return arc(0, 0);
    if (t < 2 / 2.75) return arc(1.5 / 2.75, 0.75);
    if (t < 2.5 / 2.75) return arc(2.25 / 2.75, 0.9375);
    return arc(2.625 / 2.75, 0.984375);
}

// "back" passes 1 before it settles (about 1.088 at t = 0.5), so a share may lie outside 0 to 1.
// "step" stays at 0, which makes blend() hold `from`.
constexpr std::pair<std::string_view, Easing> kEasings[] = {
    {"smooth", [](double t) { return t * t * (3 - 2 * t); }},
    {"linear", [](double t) { return t; }},
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return t * (2 - t); }},
    {"back", [](double t) { return 1 + (t - 1) * (t - 1) * (2.70158 * (t - 1) + 1.70158); }},
    {"bounce", bounce},
    {"step", [](double) { return 0.0; }},
};

// Both must differ from any character that is kept as itself in the marks.
constexpr char kNumber = '\1';
constexpr char kColourByte = '\2';

/// A string with its numbers taken out; a mark stands where each one was.
struct Pattern {
    std::string marks;
    std::vector<double> numbers;
};

bool startsWithColour(std::string_view text) {
    const auto isHex = [](unsigned char c) { return std::isxdigit(c) != 0; };
    return text.size() >= 7 && text[0] == '#' && std::ranges::all_of(text.substr(1, 6), isHex);
}

Pattern takeApart(std::string_view text) {
    Pattern pattern;
    while (!text.empty()) {
        double number = 0;
        const auto parsed = std::from_chars(text.data(), text.data() + text.size(), number);
        if (startsWithColour(text)) {
            // Three marks for three numbers keep the rule that each number has exactly one mark,
            // which blendText() relies on for its index.
            pattern.marks += {'#', kColourByte, kColourByte, kColourByte};
            for (const int at : {1, 3, 5}) {
                pattern.numbers.push_back(std::stoi(std::string(text.substr(at, 2)), nullptr, 16));
            }
            text.remove_prefix(7);
        } else if (parsed.ec == std::errc{}) {
            pattern.marks += kNumber;
            pattern.numbers.push_back(number);
            text.remove_prefix(parsed.ptr - text.data());
        } else {
            // Separators are dropped because "1-2", "1 -2" and "1,-2" are the same shape.
            if (text[0] != ' ' && text[0] != ',') pattern.marks += text[0];
            text.remove_prefix(1);
        }
    }
    return pattern;
}

std::string blendText(const std::string& from, const std::string& to, double share) {
    const Pattern first = takeApart(from);
    const Pattern second = takeApart(to);
    // Equal marks also mean equally many numbers. Digits in a url() belong to a name, and mixing
    // them would point to an id that does not exist.
    if (first.marks != second.marks || from.starts_with("url(")) return from;
    std::string text;
    size_t index = 0;
    char previous = 0;
    for (const char mark : first.marks) {
        if (mark == kNumber || mark == kColourByte) {
            const double value = std::lerp(first.numbers[index], second.numbers[index], share);
            // Two numbers in a row need their dropped separator back: "M0 0" and "M10 20" at 0.5
            // give "M5 10". The clamp keeps a colour at two digits when the share overshoots.
            text += mark == kNumber ? fmt::format("{}{:.6g}", previous == kNumber ? " " : "", value)
                                    : fmt::format("{:02x}", std::clamp(std::lround(value), 0L, 255L));
            ++index;
        } else {
            text += mark;
        }
        previous = mark;
    }
    return text;
}

} // namespace

Easing easingNamed(const std::string& name) {
    for (const auto& [known, easing] : kEasings) {
        if (known == name) return easing;
    }
    fail("unknown easing \"{}\"", name);
}

Json blend(const Json& from, const Json& to, double share) {
    // Returning early keeps the exact value and its type; an integer would otherwise come back as
    // a double.
    if (share == 0 || from == to) return from;
    if (from.is_number() && to.is_number()) return std::lerp(from.get<double>(), to.get<double>(), share);
    if (from.is_string() && to.is_string()) return blendText(from, to, share);
    return from;
}

} // namespace bake
