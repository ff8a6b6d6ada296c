/*
 * Holds the table of collision boxes and picks one when a shadow is built. Each public constructor
 * passes its kind to the matching boxOf() and delegates to the private constructor with the
 * result. A box is stored relative to the shadow's position, which bounds() adds: a platform at
 * (100, 200) covers x from 19 to 119 and y from 187 to 199.
 */
#include "game/objects/ShadowCollision.h"

namespace game {
namespace {

using display::Rect;

/// The box of the effects, which no collision test involves.
constexpr Rect kUnitSquare{0, 0, 10, 10};

// The switch has no default, so a compiler can warn about a new kind that lacks a box. The return
// below it serves values outside the enumerators.
constexpr Rect boxOf(ShadowKind kind) {
    switch (kind) {
        case ShadowKind::Hero: return {-30, -32, 24, 25};
        case ShadowKind::Shield: return {-28, -38, 32, 30};
        case ShadowKind::MagnetArea: return {-80, -100, 350, 300};
        case ShadowKind::PowerSuit: return {-48, -42, 60, 32};
        case ShadowKind::Platform: return {-81, -13, 100, 12};
    }
    return kUnitSquare;
}

// Indexed by carrierLook() - 1, so looks count from 1 and must not exceed 4.
constexpr Rect kCarrierBoxByLook[] = {
    {-12.5, -10, 16, 10},
    {-12.5, -12, 16, 10},
    {-14, -12, 16, 10},
    {-14, -12, 16, 10},
};

constexpr Rect boxOf(ActorKind kind) {
    using enum ActorKind;
    switch (kind) {
        case Assaulter: return {-35, -28, 40, 25};
        case Berserker: return {-34, -28, 38, 24};
        case Crusher: return {-35, -38, 36, 36};
        case Droper: return {-28, -28, 22, 15};
        case Guardian: return {-28, -35, 28, 30};
        case Thrower: return {-24, -24, 22, 22};
        case SWAT: return {-20, -26, 22, 23};
        case PatrolBot: return {-21, -28, 23, 20};
        case Warden: return {-28, -32, 28, 30};
        case NeedleTrap: return {-32, -26, 32, 26};
        case ElectricTrap: return {-12, -44, 15, 44};
        case PoisonTrap: return {-30, -12, 24, 12};
        case MineTrap: return {-28, -28, 22, 16};
        case Scientist: return {-22, -28, 26, 25};
        case Scientist2: return {-22, -28, 22, 25};
        // Kinds without a case above are taken for carriers. A new actor that is not one needs its
        // own case, or its look may index outside the table.
        default: return kCarrierBoxByLook[carrierLook(kind) - 1];
    }
}

constexpr Rect boxOf(ParticleKind kind) {
    using enum ParticleKind;
    switch (kind) {
        case zuProjectile:
        case voProjectile: return {-7, -7, 8, 6};
        case kaProjectile: return {-7, -7.5, 8, 6};
        // A long, flat box that reaches 450 to the left of the position and 100 to the right.
        case powersuitProjectile: return {-450, -27, 550, 10};
        case thrower_Projectile: return {-11, -7.5, 8, 6};
        case swat_Projectile:
        case patrolbot_Projectile: return {-30, -4, 10, 4};
        // Shares the actor's box, so resizing the warden resizes this as well.
        case warden_Projectile: return boxOf(ActorKind::Warden);
        case droper_Projectile:
        case droper_ProjectileAttackStart: return {-7, -9, 10, 10};
        case droper_ProjectileAttack: return {-26, -35, 30, 31};
        case coin_1:
        case coin_3:
        case coin_4: return {-12, -12, 20, 10};
        case coin_2: return {-12, -12, 22, 10};
        case powerup_item: return {-16, -22, 30, 20};
        case powerup_powersuit_idle: return {-34, -28, 22, 20};
        case gunExplosion: return {};
        // A new projectile or pickup without a case lands here and gets the small box of an
        // effect.
        default: return kUnitSquare;
    }
}

} // namespace

ShadowCollision::ShadowCollision(ShadowKind kind, display::Point position)
    : ShadowCollision(boxOf(kind), position) {}

ShadowCollision::ShadowCollision(ActorKind kind, display::Point position)
    : ShadowCollision(boxOf(kind), position) {}

ShadowCollision::ShadowCollision(ParticleKind kind, display::Point position)
    : ShadowCollision(boxOf(kind), position) {}

} // namespace game
