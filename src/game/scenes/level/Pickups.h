#pragma once

#include "game/objects/ParticleKind.h"

namespace game {

/// A power-up as it enters, on the floor beyond the right edge.
struct Pickup {
    ParticleKind kind;
    double x;
    double y;
};

inline constexpr Pickup kItemPickup{ParticleKind::powerup_item, 500, 237};
inline constexpr Pickup kPowerSuitPickup{ParticleKind::powerup_powersuit_idle, 500, 250.5};

} // namespace game
