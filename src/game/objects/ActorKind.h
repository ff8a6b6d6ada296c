/*
 * Lists the kinds of actor and their actions, and sorts the kinds into groups by their position in
 * the list. The order of ActorKind therefore carries meaning: a kind that is moved or inserted can
 * change what the range tests and the carrier arithmetic return. carrierKind() packs a look and a
 * load into one number, and carrierLook() and carrierChips() unpack it again.
 */
#pragma once

#include "game/database/Ids.h"

namespace game {

// clang-format off
GAME_IDS(ActorKind,
    Assaulter, Berserker, Crusher, Droper, Guardian, Thrower, SWAT, PatrolBot, Warden,
    NeedleTrap, ElectricTrap, PoisonTrap, MineTrap,
    Scientist, Scientist2,
    catarmy1_Coin1, catarmy1_Coin2, catarmy1_Coin3, catarmy1_Coin4,
    catarmy2_Coin1, catarmy2_Coin2, catarmy2_Coin3, catarmy2_Coin4,
    catarmy3_Coin1, catarmy3_Coin2, catarmy3_Coin3, catarmy3_Coin4,
    catarmy4_Coin1, catarmy4_Coin2, catarmy4_Coin3, catarmy4_Coin4);
// clang-format on

/// In drawing order.
GAME_IDS(ActorAction, Empty, Full, Coin1, Coin2, Coin3, Coin4, Idle, Idle2, Idle3, Attack, Shock, Walk, Run,
         Dead);

constexpr bool isGuard(ActorKind kind) {
    // Works because the guards open the list; a guard listed after Warden would not count as one.
    return kind <= ActorKind::Warden;
}

constexpr bool isTrap(ActorKind kind) {
    return kind >= ActorKind::NeedleTrap && kind <= ActorKind::MineTrap;
}

constexpr bool isScientist(ActorKind kind) {
    return kind == ActorKind::Scientist || kind == ActorKind::Scientist2;
}

constexpr bool isCarrier(ActorKind kind) {
    // There is no upper bound, so a kind added after the last carrier would count as a carrier
    // too.
    return kind >= ActorKind::catarmy1_Coin1;
}

/// The cat-army carrier of a look, 1 to 4, that carries 1 to 4 chips.
constexpr ActorKind carrierKind(int look, int chips) {
    // Four kinds to a look: look 3 with 2 chips lies 2 * 4 + 1 = 9 places after the first carrier,
    // at catarmy3_Coin2. Neither argument is checked.
    return static_cast<ActorKind>(static_cast<int>(ActorKind::catarmy1_Coin1) + (look - 1) * 4 + (chips - 1));
}

constexpr int carrierLook(ActorKind carrier) {
    // Offset 9 gives 9 / 4 + 1 = look 3. Ask this of carriers only: Scientist2 has offset -1,
    // which the division truncates to 0, so it would pass for look 1.
    return (static_cast<int>(carrier) - static_cast<int>(ActorKind::catarmy1_Coin1)) / 4 + 1;
}

constexpr int carrierChips(ActorKind carrier) {
    // Offset 9 gives 9 % 4 + 1 = 2 chips.
    return (static_cast<int>(carrier) - static_cast<int>(ActorKind::catarmy1_Coin1)) % 4 + 1;
}

/// The carriers of looks 1 and 2 fly; the others stand on their line.
constexpr bool isHovering(ActorKind carrier) {
    return carrierLook(carrier) <= 2;
}

} // namespace game
