/*
 * Holds the fixed traits of each particle kind in one compile-time table, from which Particle sets
 * itself up. Small builders fill in what a group has in common, such as effects, pickups, shots
 * and bombs, so a row names just what differs. Kinds that fit no group spell out their fields.
 */
#include "game/objects/ParticleTraits.h"

#include "game/objects/LevelAssets.h"

namespace game {
namespace {

// Only the addresses are constant: the managers may be filled later, as long as that happens
// before a particle fetches its clip.
constexpr const display::AssetManager* kHero = &assets_level_hero;
constexpr const display::AssetManager* kActor = &assets_level_actor;
constexpr const display::AssetManager* kUi = &assets_level_ui;

constexpr ParticleTraits effect(std::string_view name, const display::AssetManager* assets) {
    // Playing once is what ends an effect, since Particle disposes of itself on the last frame of
    // such a clip.
    return {name, assets, Playback::Once};
}

constexpr ParticleTraits pickup(std::string_view name) {
    return {.name = name, .assets = kUi, .playback = Playback::Repeat, .pickup = true};
}

/// Shots to the right are the hero's side, shots to the left the guards'.
constexpr ParticleTraits shot(std::string_view name, double speed, double drag = 0, int fallsFromStep = 0) {
    // The sign of the speed picks the assets and the alignment together, so a guard's shot needs a
    // negative speed; 0 would count as a guard's as well.
    return {.name = name,
            .assets = speed > 0 ? kHero : kActor,
            .playback = Playback::Repeat,
            .alignment = speed > 0 ? Alignment::Ally : Alignment::Enemy,
            .breaksOnPlatforms = true,
            .cancelsShots = true,
            .speed = {speed, 0},
            .drag = drag,
            .timepulledbygravity = fallsFromStep};
}

constexpr ParticleTraits bomb(std::string_view name, Playback playback, double fallSpeed = 0) {
    // Bombs neither break on platforms nor cancel shots, and without gravity or drag they fall at
    // an even speed.
    return {.name = name,
            .assets = kActor,
            .playback = playback,
            .alignment = Alignment::Enemy,
            .speed = {0, fallSpeed}};
}

// Rows are found by position and must follow ParticleKind. The zuProjectile flies level for 24
// steps, slowing from 7 by 0.1 a step, and so covers 168 - 27.6 = 140.4 units before it drops. The
// powersuitProjectile stays in place, and Particle::armed() holds back its hit until clip frame
// 11.
constexpr EnumArray<ParticleKind, ParticleTraits> kTraits{{
    shot("zuProjectile", 7, 0.1, 24),
    shot("voProjectile", 6, 0.1, 20),
    shot("kaProjectile", 8, 0.1, 28),
    {.name = "powersuitProjectile",
     .assets = kHero,
     .playback = Playback::Once,
     .alignment = Alignment::Ally,
     .cancelsShots = true,
     .framecollision = 11},
    shot("thrower_Projectile", -5, 0.05, 32),
    shot("swat_Projectile", -3),
    shot("patrolbot_Projectile", -3),
    {.name = "warden_Projectile",
     .assets = nullptr,
     .playback = Playback::Once,
     .alignment = Alignment::Enemy,
     .cancelsShots = true},
    bomb("droper_Projectile", Playback::Repeat, 3),
    bomb("droper_ProjectileAttackStart", Playback::Once),
    bomb("droper_ProjectileAttack", Playback::Repeat),
    pickup("coin_1"),
    pickup("coin_2"),
    pickup("coin_3"),
    pickup("coin_4"),
    pickup("powerup_item"),
    pickup("powerup_powersuit_idle"),
    effect("powerup_powersuit_explode", kUi),
    effect("polymorph", kUi),
    effect("gunExplosion", kHero),
    effect("gunRicochet", kHero),
    effect("thrower_Ricochet", kActor),
    effect("swat_Ricochet", kActor),
    effect("patrolbot_Ricochet", kActor),
    effect("warden_Ricochet", kActor),
    effect("zuProjectileDecay", kHero),
    effect("voProjectileDecay", kHero),
    effect("kaProjectileDecay", kHero),
    effect("thrower_ProjectileDecay", kActor),
}};

} // namespace

const ParticleTraits& traitsOf(ParticleKind kind) {
    // The reference stays valid for the whole run, which Particle relies on by storing it.
    return kTraits[kind];
}

} // namespace game
