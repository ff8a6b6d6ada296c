#pragma once

namespace game {

enum class PlatformKind {
    Concrete,
    Grass,
    Light1,
    Light2,
    Light3,
    Light4,
    DarkPurple,
    DarkBlue,
    DarkYellow,
    LightRed,
    LightGreen,
};
inline constexpr int kPlatformKindCount = 11;

} // namespace game
