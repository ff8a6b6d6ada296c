#pragma once

#include <string>

#include "display/Container.h"
#include "game/objects/PlatformKind.h"
#include "game/objects/ShadowCollision.h"

namespace game {

std::string pictureOf(PlatformKind kind);

/// One tile of the upper or the lower platform line.
class Platform : public display::Container {
public:
    Platform(PlatformKind kind, int line, display::Point position);

    /// 1 is the upper line, 2 the lower.
    const int LINE;
    ShadowCollision shadow;
    bool readyToDispose = false;
};

} // namespace game
