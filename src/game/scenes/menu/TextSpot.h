#pragma once

#include <cstdint>

#include "display/TextField.h"
#include "game/Fonts.h"
#include "game/GlobalScale.h"

namespace game::menu {

using display::Point;
using display::Size;

inline constexpr std::uint32_t COLOR_WHITE = 0xFFFFFF;
inline constexpr std::uint32_t COLOR_BLACK = 0x000000;
inline constexpr std::uint32_t COLOR_RED = 0xFF3333;
inline constexpr std::uint32_t COLOR_DARKGREEN = 0x02616E;
inline constexpr std::uint32_t COLOR_GOLD = 0xFFFF00;

/// Where a text stands and how it looks. Its box and its size are measured before scaling.
struct TextSpot {
    Point at;
    Size box;
    display::TextStyle style;
    double scale;

    template <class T>
    constexpr TextSpot with(T display::TextStyle::*property, T value) const {
        TextSpot changed = *this;
        changed.style.*property = value;
        return changed;
    }

    constexpr TextSpot left() const { return with(&display::TextStyle::hAlign, display::HAlign::Left); }
    constexpr TextSpot right() const { return with(&display::TextStyle::hAlign, display::HAlign::Right); }
    constexpr TextSpot top() const { return with(&display::TextStyle::vAlign, display::VAlign::Top); }
    constexpr TextSpot sized(double size) const { return with(&display::TextStyle::size, size); }
    constexpr TextSpot coloured(std::uint32_t color) const { return with(&display::TextStyle::color, color); }

    /// The outline is equally thick on screen at either scale.
    constexpr TextSpot outlined(std::uint32_t color = COLOR_BLACK) const {
        return with(&display::TextStyle::outline, std::optional(display::Outline{color, 0.75 / scale}));
    }
};

/// The three families of text. Each starts out white and centred.
constexpr TextSpot frameText(Point at, Size box, double size) {
    return {at, box, {kInfiniumGuardian, size, COLOR_WHITE, true}, 1};
}

constexpr TextSpot pageText(Point at, Size box, double size) {
    return {at, box, {kNasaliza, size, COLOR_WHITE, true}, GlobalScale};
}

constexpr TextSpot plainText(Point at, Size box, double size) {
    return {at, box, {kDefaultFont, size, COLOR_WHITE, false}, GlobalScale};
}

} // namespace game::menu
