/*
 * Holds the names under which fonts are registered; Brakko registers them before it adds Game, so
 * scenes can use them from the start.
 */
#pragma once

#include <filesystem>
#include <string_view>

#include "display/FontBook.h"

namespace game {

inline constexpr std::string_view kNasaliza = "Nasaliza";
inline constexpr std::string_view kInfiniumGuardian = "InfiniumGuardian";
inline constexpr std::string_view kMyriadPro = "Myriad Pro";
inline constexpr std::string_view kDefaultFont = "";

void registerFonts(display::FontBook& fonts, const std::filesystem::path& appDir);

} // namespace game
