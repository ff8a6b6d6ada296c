/*
 * Moves the particles of a stage for one frame, has them tested against ground, hero, actors and
 * each other, and replaces spent ones with what they leave behind. animateParticle first steps the
 * whole list, then creates follow-ups and scrolls, and sweeps last. The passes communicate through
 * readyToDispose: a marked particle stays in Array_Particle until the sweep, so the second pass
 * can still read its place and its decayOn.
 */
#include <algorithm>
#include <optional>

#include "game/database/GameDB.h"
#include "game/scenes/level/Heights.h"
#include "game/scenes/level/LevelScene.h"

namespace game {
namespace {

using enum ParticleKind;

constexpr double kLeftEdge = -10;
constexpr display::Point kMagnetTarget{-10, -15};
constexpr int kMagnetFrames = 15;
/// The coin of a polymorphed actor is worth one chip more for every so many levels of the power-up.
constexpr int kPolymorphLevelsPerChip = 3;

/// The other kinds keep pace with the hero.
constexpr ParticleKind kCarriedByMap[] = {
    coin_1,
    coin_2,
    coin_3,
    coin_4,
    polymorph,
    powerup_item,
    powerup_powersuit_idle,
    powerup_powersuit_explode,
    thrower_Projectile,
    swat_Projectile,
    patrolbot_Projectile,
    droper_ProjectileAttackStart,
    droper_ProjectileAttack,
    zuProjectileDecay,
    voProjectileDecay,
    kaProjectileDecay,
    thrower_ProjectileDecay,
};

/// What a shot leaves behind when it breaks on the ground, and when it hits something.
struct Remains {
    ParticleKind shot{};
    ParticleKind decay{};
    ParticleKind ricochet{};
    /// The ricochet shows this many of the shot's widths to its right.
    double widthsBehind = 0;
};

// A kind without a row leaves no remains. The first three shots are not in kCarriedByMap but their
// decays are, so what is left on the ground scrolls with it.
constexpr Remains kRemains[] = {
    {zuProjectile, zuProjectileDecay, gunRicochet},
    {voProjectile, voProjectileDecay, gunRicochet},
    {kaProjectile, kaProjectileDecay, gunRicochet},
    {thrower_Projectile, thrower_ProjectileDecay, thrower_Ricochet, 1},
};

std::optional<ParticleKind> successorOf(ParticleKind spent) {
    switch (spent) {
        case polymorph:
            // The integer division works in steps: levels 0 to 2 give 1, levels 3 to 5 give 2.
            return coinKind(GameDB.POWERUP_LEVEL[PowerUp::Polymorph] / kPolymorphLevelsPerChip + 1);
        case droper_Projectile: return droper_ProjectileAttackStart;
        case droper_ProjectileAttackStart: return droper_ProjectileAttack;
        default: return std::nullopt;
    }
}

void breakOnGround(Particle& shot) {
    shot.readyToDispose = true;
    shot.decayOn = DecayOn::Platform;
}

// Runs again in each frame in which the magnet holds the coin. The first call starts the move;
// while it lasts, later calls only shift its end, because the hero moves on.
void pullTowards(Particle& coin, const Hero& hero) {
    const display::Point target{hero.x + kMagnetTarget.x, hero.y + kMagnetTarget.y};
    if (coin.moving) {
        coin.setDestinationContinue(target.x, target.y);
    } else {
        coin.setDestination(target.x, target.y, kMagnetFrames);
    }
}

} // namespace

void LevelScene::animateParticle() {
    // playFrame does not look at the state again between its steps, and its animatePreStart can
    // open a tutorial box, which sets Pause.
    if (gameState != GameState::Start) return;

    // Both passes append to the list, so they go by index. What the first one creates moves in this frame.
    for (std::size_t i = 0; i < Array_Particle.size(); ++i) stepParticle(*Array_Particle[i]);

    // Going back from the old end skips the follow-ups appended here, so they first scroll in the
    // next frame.
    for (std::size_t i = Array_Particle.size(); i-- > 0;) {
        Particle& particle = *Array_Particle[i];
        // This has to come before the scrolling: a particle that is first marked at the left edge
        // is swept without leaving anything.
        if (particle.readyToDispose) createFollowUp(particle);
        scrollParticle(particle);
        particle.shadow.follow(particle);
    }
    sweep(Array_Particle);
}

void LevelScene::stepParticle(Particle& particle) {
    particle.animateMoving();
    if (particle.cancollidewithplatform && hitsPlatform(particle)) breakOnGround(particle);
    if (particle.cancollidewithhero && !particle.readyToDispose) checkPickup(particle);
    if (particle.cancollidewithplatform && !particle.readyToDispose && particle.y >= kFloorSurfaceY) {
        breakOnGround(particle);
    }

    if (particle.alignment == Alignment::Ally) {
        checkParticleAgainstParticle(particle);
        checkProjectileAgainstActor(particle);
    } else if (particle.alignment == Alignment::Enemy && particle.Name != droper_Projectile) {
        checkParticleAgainstHero(particle);
    }
    particle.shadow.follow(particle);
}

bool LevelScene::hitsPlatform(const Particle& shot) const {
    return std::ranges::any_of(Array_Platform, [&](const Platform* tile) {
        // y grows downwards, so a shot ignores the platforms level with or above its starting
        // point.
        return tile->y > shot.staringpointY && tile->shadow.intersects(shot.shadow);
    });
}

void LevelScene::checkPickup(Particle& pickup) {
    if (!pickup.shadow.intersects(playerShadow())) return;
    if (pickup.Name == powerup_powersuit_idle && !GameDB.heroAlive) return;

    pickup.readyToDispose = true;
    if (isCoin(pickup.Name)) {
        return collectChips(GameDB.COIN_VALUE[fromNumber<CoinLevel>(coinChips(pickup.Name))]);
    }
    // The pickup is already marked, so one touched in the suit is used up without effect. Coins
    // have returned earlier and still count.
    if (hero->isInPowerSuit) return;
    if (pickup.Name == powerup_item) return setRandomPowerUp();
    createParticle(powerup_powersuit_explode, pickup.x, pickup.y);
    setPowerSuitStart();
}

void LevelScene::createFollowUp(const Particle& spent) {
    if (const auto successor = successorOf(spent.Name)) return createParticle(*successor, spent.x, spent.y);

    const auto* remains = std::ranges::find(kRemains, spent.Name, &Remains::shot);
    if (remains == std::end(kRemains)) return;
    if (spent.decayOn == DecayOn::Platform) {
        createParticle(remains->decay, spent.x, spent.y);
    } else {
        // For a thrower_Projectile at x 200 that is 30 wide, the ricochet appears at 230; the
        // other rows would use 200 itself.
        createParticle(remains->ricochet, spent.x + remains->widthsBehind * spent.width(),
                       spent.y + spent.height());
    }
}

void LevelScene::scrollParticle(Particle& particle) {
    if (std::ranges::count(kCarriedByMap, particle.Name) == 0) return;

    if (GameDB.heroAlive) {
        if (isCoin(particle.Name) && hero->isMagnet() && particle.shadow.intersects(shadowmagnetarea)) {
            pullTowards(particle, *hero);
        } else {
            particle.x -= mapspeed.layer1;
        }
    }
    if (particle.x <= kLeftEdge) particle.readyToDispose = true;
}

} // namespace game
