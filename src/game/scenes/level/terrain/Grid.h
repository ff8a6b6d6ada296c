#pragma once

#include <array>

#include "game/objects/ActorKind.h"

namespace game {

/// A height on each of the three lines: 1 the upper platforms, 2 the lower platforms, 3 the floor.
struct LineHeights {
    std::array<double, 3> y;

    constexpr double operator[](int line) const { return y[line - 1]; }
};

/// The X at which column 1 to 5 of a pattern is laid.
constexpr double Column_PositionX(int column) {
    return 550 + 80 * (column - 1);
}

inline constexpr LineHeights Line_PositionY{141, 196, 251};
inline constexpr LineHeights Coin_Line_PositionY{122, 177, 232};
inline constexpr double Droper_PositionY = 90;

/// The heights at which an actor's feet meet the lines.
constexpr LineHeights Actor_Line_PositionY(ActorKind kind) {
    if (isCarrier(kind)) return isHovering(kind) ? Coin_Line_PositionY : LineHeights{131, 186, 239};
    switch (kind) {
        case ActorKind::Assaulter: return {134, 189, 242};
        case ActorKind::Thrower: return {133.5, 188.5, 241.5};
        case ActorKind::Guardian: return {138.5, 193.5, 246};
        case ActorKind::SWAT: return {131.5, 186.5, 239.5};
        case ActorKind::Warden:
        case ActorKind::Berserker: return {133, 188, 241};
        case ActorKind::Crusher: return {132.5, 187.5, 240.5};
        case ActorKind::PatrolBot: return {129, 184, 236};
        case ActorKind::NeedleTrap:
        case ActorKind::PoisonTrap:
        case ActorKind::MineTrap: return {138, 193, 245.5};
        case ActorKind::ElectricTrap: return {137.5, 192.5, 244.5};
        default: return {141, 196, 242};
    }
}

} // namespace game
