/*
 * Checks the flags, flight and lifetime of particles. The tests launch them at x 200 on the
 * fixture's stage and step them by hand, so the expected numbers are counts of steps and
 * positions. stepUntil tests its condition before each step, so a result of n means that the
 * condition first held after n steps.
 */
#include <set>

#include "ObjectFixture.h"
#include "game/objects/Particle.h"

namespace game {
namespace {

using enum ParticleKind;
using Kinds = std::set<ParticleKind>;

class ParticleTest : public ObjectFixture {
protected:
    Particle& launch(ParticleKind kind, double y = 100) {
        return make<Particle>(kind, display::Point{200, y}, 2);
    }

    // Tries one particle of each kind and disposes of it before the next is launched. The property
    // has to be read first, as the particle is not touched after dispose.
    Kinds kindsThat(auto property) {
        Kinds kinds;
        for (const ParticleKind kind : kAll<ParticleKind>) {
            Particle& particle = launch(kind);
            if (property(particle)) kinds.insert(kind);
            particle.dispose();
        }
        return kinds;
    }
};

// The sets have to match exactly, so a kind that gains a property fails here just like one that
// loses it.
TEST_F(ParticleTest, TheKindDecidesSideLayerAndCollisions) {
    EXPECT_EQ(kindsThat([](Particle& p) { return p.alignment == Alignment::Ally; }),
              (Kinds{zuProjectile, voProjectile, kaProjectile, powersuitProjectile}));
    EXPECT_EQ(kindsThat([](Particle& p) {
                  return p.alignment == Alignment::Enemy && !p.cancollidewithoppositealign;
              }),
              (Kinds{droper_Projectile, droper_ProjectileAttackStart, droper_ProjectileAttack}));
    EXPECT_EQ(kindsThat([](Particle& p) { return p.cancollidewithplatform; }),
              (Kinds{zuProjectile, voProjectile, kaProjectile, thrower_Projectile, swat_Projectile,
                     patrolbot_Projectile}));
    EXPECT_EQ(kindsThat([](Particle& p) { return p.cancollidewithhero; }),
              (Kinds{coin_1, coin_2, coin_3, coin_4, powerup_item, powerup_powersuit_idle}));
    EXPECT_EQ(kindsThat([](Particle& p) { return p.layerposition == Layer::BelowHero; }),
              (Kinds{coin_1, coin_2, coin_3, coin_4}));
    EXPECT_EQ(kindsThat([](Particle& p) { return shown(p).empty(); }), Kinds{warden_Projectile});
}

TEST_F(ParticleTest, LobbedShotsSlowToAHaltAndFallFromTheirGravityStep) {
    const struct {
        ParticleKind kind;
        int gravityStep;
        double reach;
    } cases[] = {{kaProjectile, 28, 324},
                 {zuProjectile, 24, 248.5},
                 {voProjectile, 20, 183},
                 {thrower_Projectile, 32, -252.5}};
    for (const auto& [kind, gravityStep, reach] : cases) {
        Particle& shot = launch(kind);
        // For kaProjectile the height is still 100 after 28 steps and has changed for the first
        // time after 29.
        EXPECT_EQ(stepUntil(shot, [&] { return shot.y > 100; }), gravityStep + 1);
        step(shot, 9);
        // That makes ten falling steps with the one above, and 5.5 is the sum of 0.1, 0.2 and so
        // on up to 1.0.
        EXPECT_NEAR(shot.y, 105.5, 1e-9);
        step(shot, 200);
        // The sideways motion has run out by now: kaProjectile rests at 200 + 324 = 524.
        EXPECT_NEAR(shot.x, 200 + reach, 1e-9);
        EXPECT_FALSE(shot.readyToDispose);
    }
}

TEST_F(ParticleTest, BulletsFlyStraight) {
    for (const ParticleKind kind : {swat_Projectile, patrolbot_Projectile}) {
        Particle& bullet = launch(kind);
        step(bullet, 100);
        // A hundred steps of 3 to the left: 200 - 300 = -100.
        EXPECT_EQ((display::Point{bullet.x, bullet.y}), (display::Point{-100, 100}));
    }
}

TEST_F(ParticleTest, VosShotOnlyAnimatesOnceItFalls) {
    Particle& shot = launch(voProjectile);
    // 20 is also this kind's gravity step in the table of lobbed shots, one step before its height
    // first changes.
    EXPECT_EQ(stepUntil(shot, [&] { return shot.particleArt->isPlaying(); }), 20);
}

TEST_F(ParticleTest, EffectsEndOnTheirLastFrameAndTheWardensStrikeAfterTenSteps) {
    for (const ParticleKind kind : {gunExplosion, polymorph, zuProjectileDecay, droper_ProjectileAttackStart,
                                    powerup_powersuit_explode}) {
        Particle& effect = launch(kind);
        // A clip of n frames takes n - 1 steps from its first frame to its last.
        EXPECT_EQ(stepUntil(effect, [&] { return effect.readyToDispose; }),
                  effect.particleArt->numFrames() - 1);
    }
    Particle& strike = launch(warden_Projectile);
    // This kind shows no clip, yet it has to take a pause and a resume and still end after ten
    // steps.
    strike.pauseCurrentAnimation();
    strike.playCurrentAnimation();
    EXPECT_EQ(stepUntil(strike, [&] { return strike.readyToDispose; }), 10);
}

TEST_F(ParticleTest, TheSuitsBeamHitsFromItsEleventhFrameWithItsOwnPower) {
    Particle& beam = launch(powersuitProjectile);
    EXPECT_EQ(stepUntil(beam, [&] { return beam.armed(); }), 11);
    EXPECT_FALSE(beam.readyToDispose);
    EXPECT_EQ(beam.power, 9999);
    EXPECT_EQ(beam.x, 200);
}

TEST_F(ParticleTest, ABombFallsToTheLineThatTheHeroWasOnWhenItWasDropped) {
    for (const auto& [line, y] : {std::pair{1, 132}, {2, 189}, {3, 243}}) {
        GameDB.heroCurrentLine = line;
        Particle& bomb = launch(droper_Projectile, 90);
        GameDB.heroCurrentLine = line % 3 + 1;
        stepUntil(bomb, [&] { return bomb.readyToDispose; });
        EXPECT_EQ(bomb.y, y);
    }
}

TEST_F(ParticleTest, APulledCoinCoversAFifteenthOfTheWayAndKeepsItsSpeedWhenLetGo) {
    Particle& coin = launch(coin_1);
    coin.setDestination(50, 130, 15);
    step(coin);
    // (50 - 200) / 15 = -10 and (130 - 100) / 15 = 2.
    EXPECT_EQ((display::Point{coin.x, coin.y}), (display::Point{190, 102}));
    coin.setDestinationContinue(115, 72);
    step(coin, 2);
    // The speed is worked out once, from (190, 102): -75 / 15 = -5 and -30 / 15 = -2. Working it
    // out again on the way would make the second step shorter.
    EXPECT_EQ((display::Point{coin.x, coin.y}), (display::Point{180, 98}));
}

} // namespace
} // namespace game
