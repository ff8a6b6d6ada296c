#pragma once

#include "game/database/Ids.h"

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
template <>
inline constexpr std::size_t kCount<PlatformKind> = 11;

} // namespace game
