#pragma once

#include <array>

#include "game/objects/ActorKind.h"
#include "game/objects/ParticleKind.h"
#include "game/objects/PlatformKind.h"

namespace game {

/// What chance and the stage make of one pattern.
struct PatternDraws {
    PlatformKind platform = PlatformKind::Concrete;
    ParticleKind coin = ParticleKind::coin_1;
    /// Whether each coin group and each trap slot is filled.
    std::array<bool, 3> coinGroups{};
    std::array<bool, 3> trapSlots{};
    ActorKind trap = ActorKind::NeedleTrap;
    ActorKind carrier = ActorKind::catarmy1_Coin1;
    int carriers = 0;
};

} // namespace game
