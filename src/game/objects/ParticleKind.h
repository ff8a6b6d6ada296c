/*
 * Lists the kinds of particle and converts between a coin and its chips by position, so coin_1 to
 * coin_4 must stay together and in rising order.
 */
#pragma once

#include "game/database/Ids.h"

namespace game {

// The table in ParticleTraits.cpp has its rows in this order, so a new kind needs its row at the
// same place.
GAME_IDS(ParticleKind, zuProjectile, voProjectile, kaProjectile, powersuitProjectile, thrower_Projectile,
         swat_Projectile, patrolbot_Projectile, warden_Projectile, droper_Projectile,
         droper_ProjectileAttackStart, droper_ProjectileAttack, coin_1, coin_2, coin_3, coin_4, powerup_item,
         powerup_powersuit_idle, powerup_powersuit_explode, polymorph, gunExplosion, gunRicochet,
         thrower_Ricochet, swat_Ricochet, patrolbot_Ricochet, warden_Ricochet, zuProjectileDecay,
         voProjectileDecay, kaProjectileDecay, thrower_ProjectileDecay);

constexpr bool isCoin(ParticleKind kind) {
    return kind >= ParticleKind::coin_1 && kind <= ParticleKind::coin_4;
}

/// The coin that is worth 1 to 4 chips.
constexpr ParticleKind coinKind(int chips) {
    // 3 chips give coin_1 + 3 - 1 = coin_3; the number is not checked.
    return static_cast<ParticleKind>(static_cast<int>(ParticleKind::coin_1) + chips - 1);
}

constexpr int coinChips(ParticleKind coin) {
    return static_cast<int>(coin) - static_cast<int>(ParticleKind::coin_1) + 1;
}

} // namespace game
