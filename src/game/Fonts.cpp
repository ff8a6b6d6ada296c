/*
 * Ties each font name to a regular and a bold file under appDir; Myriad Pro and the default share
 * one pair, and InfiniumGuardian uses one file for both.
 */
#include "game/Fonts.h"

namespace game {

void registerFonts(display::FontBook& fonts, const std::filesystem::path& appDir) {
    const std::filesystem::path folder = appDir / "fonts";
    fonts.add(kNasaliza, {folder / "Play-Regular.ttf", folder / "Play-Bold.ttf"});
    fonts.add(kInfiniumGuardian, {folder / "Millimetre-Bold.otf", folder / "Millimetre-Bold.otf", 1.3});
    for (const std::string_view name : {kMyriadPro, kDefaultFont}) {
        fonts.add(name, {folder / "OpenSans-Regular.ttf", folder / "OpenSans-Bold.ttf"});
    }
}

} // namespace game
