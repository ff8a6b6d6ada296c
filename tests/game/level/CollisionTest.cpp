/*
 * Puts actors, shots, coins and power-ups within the hero's reach on a bare stage, steps the game
 * by frames and checks what the contact costs, pays or leaves behind. The two table tests combine
 * kinds of actor or enemy shot with one form of protection, which startUnder sets up. GameDB,
 * records and audio hold running totals, so a test either sets a counter first or notes its value
 * and compares the difference. References from place and mission are bound once and read again
 * after frames have run, so they show the current state.
 */
#include "LevelTest.h"

namespace game {
namespace {

using enum ActorKind;
using enum ParticleKind;

// What shields the hero when the contact happens. Each value except None matches one setup step in
// startUnder; a new value needs a step there, or its rows would run as if the hero had no cover.
enum class Cover { None, Shield, Suit, Fever, Teleporter };

class Collision : public LevelTest {
protected:
    /// With ten half hearts, on the stage that has the most kinds.
    void startUnder(Cover cover) {
        startOnBareFloor(StageId::Stage_5);
        // Ten is also the highest cost in both tables, so the deadliest rows end at exactly 0
        // health.
        setHealth(10);
        if (cover == Cover::Shield) hero().setActiveBuff(Buff::Shield);
        if (cover == Cover::Suit) boardSuit();
        // The thirtieth hit in a row is the one that starts a fever.
        if (cover == Cover::Fever) landHits(30);
        if (cover == Cover::Teleporter) bringOnTeleporter();
    }
};

TEST_F(Collision, ATouchCostsWhatTheKindAndTheHerosCoverSay) {
    // Cost and knock-out are independent: a Crusher costs nothing against a shield but is still
    // knocked out, while during the teleporter sequence it costs nothing and stays unharmed.
    // Electric and poison traps are never knocked out by the touch.
    const struct {
        ActorKind kind;
        Cover cover;
        int damage;
        bool knockedOut;
        // Defaults to 0, so just the two rows in which a trap gets through to an uncovered hero
        // spell it out. A MineTrap hurts too but does not add to this counter.
        int trapHits = 0;
    } cases[] = {
        {Assaulter, Cover::None, 1, true},       {Crusher, Cover::None, 3, true},
        {MineTrap, Cover::None, 2, true},        {Droper, Cover::None, 10, true},
        {Scientist, Cover::None, 0, true},       {ElectricTrap, Cover::None, 10, false, 1},
        {PoisonTrap, Cover::None, 10, false, 1}, {Crusher, Cover::Shield, 0, true},
        {PoisonTrap, Cover::Shield, 0, false},   {Warden, Cover::Suit, 0, true},
        {ElectricTrap, Cover::Suit, 0, false},   {Berserker, Cover::Fever, 0, true},
        {ElectricTrap, Cover::Fever, 0, false},  {Crusher, Cover::Teleporter, 0, false},
    };
    for (const auto& [kind, cover, damage, knockedOut, trapHits] : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << indexOf(kind) << ", cover " << indexOf(cover));
        startUnder(cover);
        // Cleared on every pass so that the count belongs to this row alone; without it the
        // PoisonTrap row could also see the hit of the ElectricTrap row before it.
        GameDB.DEATHFROMTRAP = 0;

        const Actor& actor = placeOnHero(kind);
        run();
        EXPECT_EQ(hero().HP, 10 - damage);
        EXPECT_EQ(actor.dying, knockedOut);
        EXPECT_EQ(GameDB.DEATHFROMTRAP, trapHits);
    }
}

TEST_F(Collision, AnEnemyShotCostsWhatTheHerosCoverSays) {
    // A cry and a loss of health do not always go together: during a fever the warden's shot still
    // causes one cry but costs nothing. The droper's beam stays in place after touching the hero,
    // whereas the warden's shot disappears unless the teleporter is on.
    const struct {
        ParticleKind kind;
        Cover cover;
        int damage;
        int cries;
        bool usedUp;
    } cases[] = {
        {warden_Projectile, Cover::None, 3, 2, true},
        {warden_Projectile, Cover::Fever, 0, 1, true},
        {warden_Projectile, Cover::Shield, 0, 0, true},
        {warden_Projectile, Cover::Suit, 0, 0, true},
        {warden_Projectile, Cover::Teleporter, 0, 0, false},
        {droper_ProjectileAttack, Cover::None, 10, 1, false},
        {droper_ProjectileAttack, Cover::Fever, 0, 0, false},
        {droper_ProjectileAttack, Cover::Suit, 0, 0, false},
    };
    for (const auto& [kind, cover, damage, cries, usedUp] : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << indexOf(kind) << ", cover " << indexOf(cover));
        startUnder(cover);
        // The sound counter runs on through the cases, so each one is measured from its own
        // starting value.
        const int criesBefore = audio.timesPlayed("sfx_gothit");
        // Both kinds get the same 3, yet the droper's beam takes all ten half hearts, so its cost
        // does not follow this argument.
        dropOnHero(kind, 3);
        run();
        EXPECT_EQ(hero().HP, 10 - damage);
        EXPECT_EQ(audio.timesPlayed("sfx_gothit") - criesBefore, cries);
        EXPECT_EQ(count(kind), usedUp ? 0 : 1);
    }
}

TEST_F(Collision, NeedlesSpringUpAheadOfTheHeroAndHurtOnce) {
    services.games.supported = services.games.isSignedIn = true;
    // One short of ten: the single hit from the needles is the tenth and unlocks the achievement.
    GameDB.DEATHFROMTRAP = 9;
    startOnBareFloor();
    setHealth(4);
    int& avoided = mission(MissionKind::AvoidTraps);
    const int writes = records.writes;
    const Actor& onHerosLine = place(NeedleTrap, 200, 245.5);
    // Same x but a higher line, so this trap must stay idle while the hero passes beneath it.
    const Actor& above = place(NeedleTrap, 200, 193);

    EXPECT_EQ(runUntil([&] { return onHerosLine.currentAction == ActorAction::Attack; }), 18);
    run(20);
    EXPECT_EQ(above.currentAction, ActorAction::Idle);
    run(20);
    EXPECT_EQ(hero().HP, 3);
    EXPECT_EQ(avoided, 2);
    // One write over all 58 frames, so records are not saved frame after frame.
    EXPECT_EQ(records.writes, writes + 1);
    EXPECT_EQ(services.unlocked(Achievement::TenTrapHits), 1);
}

TEST_F(Collision, ABlinkingHeroIsOutOfReach) {
    startOnBareFloor();
    setHealth(4);
    // The first frame costs one half heart and the blinking covers the other 29, although a fresh
    // Assaulter arrives in each of them.
    for (int frame = 0; frame < 30; ++frame) {
        placeOnHero(Assaulter);
        run();
    }
    EXPECT_EQ(hero().HP, 3);
    // Nothing new is placed here. An Assaulter left from the loop hits in frame 31, which shows
    // that the protection ends right then.
    run();
    EXPECT_EQ(hero().HP, 2);
}

TEST_F(Collision, AShotHitsOneActorAndAKnockOutPaysItsScore) {
    startOnBareFloor(StageId::Stage_2);
    const Actor& first = place(Crusher, 400, 240.5);
    // Both stand on the same spot, so a shot that could pass through would hurt the two of them.
    const Actor& second = place(Crusher, 400, 240.5);
    const auto shoot = [&](double power) {
        // Aims from the actor's present position, because it may have moved since the last shot.
        level().createParticle(zuProjectile, first.x - 10, 225, power);
        run();
    };
    shoot(4);
    // A Crusher starts with 6, so a power of 4 leaves 2 on the first and the second keeps all 6.
    EXPECT_EQ(std::pair(first.hp, second.hp), std::pair(2, 6));
    EXPECT_EQ(count(gunRicochet), 1);

    const int score = scoreEarned();
    shoot(2);
    EXPECT_TRUE(first.dying);
    EXPECT_EQ(scoreEarned() - score, 30);
    EXPECT_TRUE(showsText("2 HITS"));

    // With this setting a shot of power 1 knocks out the second Crusher, which still has 6 left.
    // The first one is already dying and no longer stops the shot.
    GameDB.DEADLYBULLET_TOTALCHANCE = 1000;
    shoot(1);
    EXPECT_TRUE(second.dying);
}

TEST_F(Collision, ShotsCancelEachOtherAndBreakOnlyOnGroundBelowThem) {
    startOnBareFloor();
    level().createParticle(zuProjectile, 300, 100, 1);
    level().createParticle(thrower_Projectile, 304, 100, 1);
    run();
    EXPECT_EQ(count(zuProjectile) + count(thrower_Projectile), 0);
    EXPECT_EQ(count(thrower_Ricochet), 1);

    // With a row at 196, a shot from 181 breaks on that row near 190. One that starts at 196 is
    // already level with the row, passes it and breaks on the stage floor near 243.
    for (const auto& [startY, groundY] : {std::pair(181.0, 190.0), std::pair(196.0, 243.0)}) {
        // The remains of the previous shot have to vanish first, or the wait for a new one below
        // would end at once on the old one.
        runUntil([&] { return count(voProjectileDecay) == 0; });
        layRow(196);
        level().createParticle(voProjectile, 50, startY, 1);
        runUntil([&] { return count(voProjectileDecay) == 1; });
        EXPECT_NEAR((*std::ranges::find(view().particles, voProjectileDecay, &Particle::Name))->y, groundY,
                    5);
    }
}

TEST_F(Collision, GuardsAttackWhenTheHeroComesNear) {
    const struct {
        StageId stage;
        ActorKind kind;
        double y;
        int damage;
    } cases[] = {{StageId::Stage_1, Thrower, 241.5, 1}, {StageId::Stage_4, SWAT, 239.5, 3}};
    for (const auto& [stage, kind, y, damage] : cases) {
        startOnBareFloor(stage);
        setHealth(10);
        const Actor& guard = place(kind, 470, y);
        runUntil([&] { return guard.hasthrowobject; });
        EXPECT_EQ(std::ranges::count(view().particles, Alignment::Enemy, &Particle::alignment), 1);
        runUntil([&] { return hero().HP < 10; });
        EXPECT_EQ(hero().HP, 10 - damage);
    }
}

TEST_F(Collision, AWardenStrikesOnceAtCloseRange) {
    startOnBareFloor(StageId::Stage_4);
    const Actor& warden = place(Warden, 200, 188);
    runUntil([&] { return warden.attacked; });
    // It walks 52 units from 200 before it strikes; the blow then appears 10 frames later and
    // lasts 10 frames.
    EXPECT_EQ(warden.x, 148);
    EXPECT_EQ(runUntil([&] { return count(warden_Projectile) == 1; }), 10);
    EXPECT_EQ(runUntil([&] { return count(warden_Projectile) == 0; }), 10);
}

TEST_F(Collision, APatrolBotOnlyFiresAtAHeroWhoCrossesItsHeight) {
    startOnBareFloor();
    const Actor& bot = place(PatrolBot, 280, 236);
    run(10);
    EXPECT_FALSE(bot.attacked);
    // On the ground the hero passes unnoticed for ten frames; the first frame of the jump is
    // enough to draw fire.
    push(Control::JumpUp);
    run();
    EXPECT_TRUE(bot.attacked);
}

TEST_F(Collision, ADropersBombBecomesABeamThatKills) {
    startOnBareFloor(StageId::Stage_3);
    // More than the ten of the tables, so the hero has to lose all sixteen to die here.
    setHealth(16);
    place(Droper, 470, 90);
    // Waits for the stages of the attack one after another, so they have to appear in this order.
    for (const ParticleKind kind :
         {droper_Projectile, droper_ProjectileAttackStart, droper_ProjectileAttack}) {
        runUntil([&] { return count(kind) == 1; });
    }
    runUntil([&] { return !GameDB.heroAlive; }, 100);
    EXPECT_EQ(hero().currentAction, HeroAction::DeadElectrified);
}

TEST_F(Collision, OnlyAScientistWhoLeavesUnharmedIsLetOff) {
    startOnBareFloor();
    int& spared = mission(MissionKind::SpareScientists);
    // place returns a const reference, so the cast is needed to harm the scientist before it
    // leaves. It starts beyond the left edge and is soon removed.
    const_cast<Actor&>(place(Scientist, -20, 242)).setDebuff(1);
    runUntil([&] { return view().actors.empty(); });
    EXPECT_EQ(spared, 0);

    place(Scientist, 20, 242);
    const Actor& fleeing = place(Scientist2, 300, 242);
    // Reads the reference while the actor still exists; the next wait looks at the list instead,
    // since the actor is gone by then.
    runUntil([&] { return fleeing.x > 790; });
    runUntil([&] { return view().actors.empty(); });
    EXPECT_EQ(spared, 2);
}

TEST_F(Collision, ACarrierHandsOverItsChipsOnce) {
    startOnBareFloor();
    const Actor& carrier = placeOnHero(carrierKind(3, 4));
    // Three frames of contact still pay 4 chips once, not 12.
    run(3);
    EXPECT_EQ(chipsEarned(), 4);
    EXPECT_EQ(carrier.currentAction, ActorAction::Idle);
}

TEST_F(Collision, TheMagnetFetchesCoinsFromOtherLines) {
    startOnBareFloor();
    level().createParticle(coin_2, 400, 177);
    run(120);
    EXPECT_EQ(chipsEarned(), 0);
    hero().setActiveBuff(Buff::Magnet);
    level().createParticle(coin_2, 400, 177);
    run(120);
    EXPECT_EQ(chipsEarned(), 2);
}

TEST_F(Collision, PolymorphTurnsOneActorIntoACoinEveryTenFrames) {
    GameDB.POWERUP_LEVEL[PowerUp::Polymorph] = 6;
    startOnBareFloor(StageId::Stage_3);
    hero().setActiveBuff(Buff::Polymorph);
    place(Guardian, 340, 193.5);
    place(Droper, 340, 90);
    run();
    // The Droper goes in the first frame although it was placed second; the Guardian follows ten
    // frames later.
    EXPECT_EQ(count(Droper), 0);
    EXPECT_EQ(runUntil([&] { return view().actors.empty(); }), 10);

    runUntil([&] { return count(polymorph) == 0; });
    std::vector<double> coinLines;
    for (const Particle* coin : view().particles) {
        // Both actors stood at 340, so the limit leaves out coins further to the right.
        if (coin->Name == coin_3 && coin->x < 400) coinLines.push_back(coin->y);
    }
    // The order counts as well: the Droper's coin on the upper line comes before the Guardian's.
    // The changes do not count as kills.
    EXPECT_THAT(coinLines, testing::ElementsAre(122, 177));
    EXPECT_EQ(GameDB.KILLCOUNTCURRENTSTAGE, 0);
}

TEST_F(Collision, APowerUpComesOnTimeAndTakesEffect) {
    startOnBareFloor();
    GameDB.TUTORIAL_SPAWNACTOR_LOCKED = false;
    GameDB.POWERUP_TOTALTIME = 20;
    // Either kind may turn up, so their counts are added.
    EXPECT_EQ(runUntil([&] { return count(powerup_item) + count(powerup_powersuit_idle) == 1; }), 20);
    // Locks the spawning again and keeps the hero from harm until the power-up is reached.
    GameDB.TUTORIAL_SPAWNACTOR_LOCKED = GameDB.GODMODE = true;
    runUntil([&] { return hero().buff() || hero().isInPowerSuit; }, 110);
}

} // namespace
} // namespace game
