#pragma once

#include <cstdint>

#include "display/TextField.h"
#include "game/Fonts.h"

namespace game {

inline constexpr std::uint32_t COLOR_WHITE = 0xFFFFFF;
inline constexpr std::uint32_t COLOR_BLACK = 0x000000;

/// White with a black outline, which stays readable over every stage.
constexpr display::TextStyle overlayStyle(double size, display::HAlign hAlign = display::HAlign::Center,
                                          display::VAlign vAlign = display::VAlign::Center) {
    return {kNasaliza, size, COLOR_WHITE, true, hAlign, vAlign, display::Outline{COLOR_BLACK, 1.5}};
}

} // namespace game
