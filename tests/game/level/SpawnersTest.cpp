/*
 * Tests Spawners, Scenarios and TerrainGenerator without a level. The fixture is itself the
 * factory that they create through, so it logs arrivals and pickups with their frame instead of
 * building objects. Each frame scrolls first and then spawns, and from the two come the waves,
 * which depend on distance as well as time. Standing guards, droppers and traps are not created
 * here: the spawners only raise flags in the terrain, and the tests read those. The risk scenarios
 * are also driven alone, metre by metre or by a given roll.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/database/GameDB.h"
#include "game/ext/Random.h"
#include "game/scenes/level/Spawners.h"

namespace game {
namespace {

using enum Scenario;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

// Plays the part of the level: it passes the frames and keeps a record of what is sent.
class Spawning : public testing::Test, public TerrainFactory {
protected:
    struct Arrival {
        int frame;
        ActorKind kind;
        double y;
    };

    // GameDB is global, so it is reset for each test. The fixed seed makes the random draws the
    // same in every run.
    Spawning() {
        GameDB = {};
        GameDB.heroAlive = true;
        GameDB.POWERUP_TOTALTIME = 3100;
        seedRandom(7);
    }

    void createPlatform(PlatformKind, double, double) override {}
    void createActor(ActorKind kind, double, double y) override { actors.push_back({frame, kind, y}); }
    // Only the frame is kept; the kind of a power-up can be read from spawners.powerup_spawned.
    void createParticle(ParticleKind, double, double, double) override { pickups.push_back(frame); }

    // A speed of 0 lets time pass without distance, which tells the two triggers of a wave apart.
    void run(int frames, double speed = 4, bool fever = false) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            spawners.scroll(speed);
            spawners.systemSpawn(fever);
        }
    }

    int frame = 0;
    std::vector<Arrival> actors;
    std::vector<int> pickups;
    // The order of these three matters: scenarios is built from terrain, and spawners from both.
    TerrainGenerator terrain;
    Scenarios scenarios{terrain};
    Spawners spawners{*this, terrain, scenarios};
};

TEST_F(Spawning, AWaveArmsAtOnceAndAgainAfterItsDistanceOrItsTime) {
    scenarios.limit_spawn[Spawned::Scientist] = {1, 2};
    // 225 frames at 4 units make 900 units, so this stops just before the frame that arms the
    // second wave.
    run(225);
    ASSERT_EQ(actors.size(), 2u);
    // The members are 45 to 80 units apart, at 4 units a frame.
    EXPECT_THAT(actors[0].frame - 1, AllOf(Ge(12), Le(20)));
    EXPECT_THAT(actors[1].frame - actors[0].frame, AllOf(Ge(12), Le(20)));

    run(60);
    ASSERT_EQ(actors.size(), 4u);
    EXPECT_THAT(actors[2].frame - (1 + 900 / 4), AllOf(Ge(12), Le(20)));

    // Standing still, the wave can only be armed by time, and its members can't arrive for lack of
    // distance. The 20 frames after it cover 80 units: enough for the first member, at most 80
    // away, but not for a second, at least 90 away.
    run(320, 0);
    run(20);
    EXPECT_EQ(actors.size(), 5u);
}

TEST_F(Spawning, TheLastStageSendsItsOwnKindsAndNoAssaulterOnTheFloor) {
    GameDB.STAGE_ACTIVE = StageId::Stage_5;
    // With the same limits for all kinds, only the stage can decide which of them come.
    for (Limits& limits : scenarios.limit_spawn) limits = {3, 3};
    run(5000);
    std::map<ActorKind, std::set<double>> heights;
    // The sets drop repeats, so the comparison shows each height that was used and no others.
    for (const Arrival& arrival : actors) heights[arrival.kind].insert(arrival.y);
    EXPECT_EQ(heights, (decltype(heights){{ActorKind::Assaulter, {134, 189}},
                                          {ActorKind::Berserker, {241}},
                                          {ActorKind::Crusher, {240.5}}}));
    EXPECT_TRUE(terrain.standingGuard(ActorKind::SWAT).spawn && terrain.spawn_droper);
    EXPECT_FALSE(terrain.standingGuard(ActorKind::Thrower).spawn);
}

TEST_F(Spawning, OrdersToTheTerrainReturnAfterTheirTime) {
    // Lowers the flag and counts the frames until the spawners raise it again; it gives up after
    // 1000, so a missing order fails the comparison instead of hanging.
    const auto framesUntilRaised = [&](bool& flag) {
        flag = false;
        const int start = frame;
        while (!flag && frame < start + 1000) run(1);
        return frame - start;
    };
    EXPECT_EQ(framesUntilRaised(terrain.standingGuard(ActorKind::Thrower).spawn), 1);
    EXPECT_EQ(framesUntilRaised(terrain.standingGuard(ActorKind::Thrower).spawn), 360);
    EXPECT_EQ(framesUntilRaised(terrain.spawn_droper), 360);

    // Each arming loads the time of the trap kind laid last, and the first had none.
    terrain.traptype = ActorKind::MineTrap;
    EXPECT_EQ(framesUntilRaised(terrain.spawningtrap), 1);
    // The kind changes after the mine's time was loaded, so the next wait is still the mine's 180.
    // Only the arming at its end loads the poison's 320.
    terrain.traptype = ActorKind::PoisonTrap;
    EXPECT_EQ(framesUntilRaised(terrain.spawningtrap), 180);
    EXPECT_EQ(framesUntilRaised(terrain.spawningtrap), 320);
}

TEST_F(Spawning, FeverLetsOnlyPowerUpsAndTheCatArmyThrough) {
    scenarios.setScenario(Scenario_HighRisk);
    spawners.startCatArmy();
    run(6400, 5, true);
    ASSERT_EQ(actors.size(), 22u);
    // 880 frames at 5 units are 4400 units, or 200 for each of the 22 carriers on average.
    EXPECT_EQ(actors.back().frame, 880);
    for (const Arrival& carrier : actors) EXPECT_TRUE(carrierLook(carrier.kind) <= 2 || carrier.y == 239);
    // The first pickup comes after the 3100 frames set in the constructor. The second takes 6 to
    // 120 frames more than another 3100, and 6400 frames are too few for a third.
    EXPECT_THAT(pickups, ElementsAre(3100, AllOf(Ge(6206), Le(6320))));
    EXPECT_FALSE(terrain.spawningtrap);
}

TEST_F(Spawning, TheSuitIsOnePowerUpInTen) {
    GameDB.POWERUP_TOTALTIME = 0;
    std::map<PowerUp, int> drawn;
    while (pickups.size() < 4000) {
        run(1);
        // Taking the value out leaves nothing behind, so a power-up is counted once and not again
        // in the frames that follow.
        if (const auto held = std::exchange(spawners.powerup_spawned, std::nullopt)) ++drawn[*held];
    }
    EXPECT_EQ(drawn.size(), 7u);
    // A tenth of 4000 is 400 for the suit, and the other six share the remaining 3600 evenly. The
    // margin of 70 is about three standard deviations.
    for (const auto& [type, times] : drawn) EXPECT_NEAR(times, type == PowerUp::PowerSuit ? 400 : 600, 70);
}

TEST(RiskRoll, LeadsOnByTheCurrentRisk) {
    const struct {
        Scenario from;
        int lastLow;
        int lastMedium;
    } cases[] = {{Scenario_LowRisk, 29, 89}, {Scenario_MediumRisk, 29, 69}, {Scenario_HighRisk, 9, 49}};
    // Tries both sides of each border: from low risk, 29 still gives low, 30 and 89 medium, and 90
    // high.
    for (const auto& [from, lastLow, lastMedium] : cases) {
        EXPECT_EQ(Scenarios::nextScenario(from, lastLow), Scenario_LowRisk);
        EXPECT_EQ(Scenarios::nextScenario(from, lastLow + 1), Scenario_MediumRisk);
        EXPECT_EQ(Scenarios::nextScenario(from, lastMedium), Scenario_MediumRisk);
        EXPECT_EQ(Scenarios::nextScenario(from, lastMedium + 1), Scenario_HighRisk);
    }
}

TEST_F(Spawning, HigherRisksOnlyComeLaterInTheStage) {
    std::map<Scenario, int> firstSeen;
    for (int elapsed = 1; elapsed <= 9000; ++elapsed) {
        scenarios.countMetre();
        scenarios.animate();
        // try_emplace() keeps the first entry, so later visits don't overwrite the metre. A risk
        // that never came makes at() throw below.
        firstSeen.try_emplace(scenarios.activescenario, elapsed);
    }
    EXPECT_GE(firstSeen.at(Scenario_MediumRisk), 10 * 90);
    EXPECT_GE(firstSeen.at(Scenario_HighRisk), 50 * 90);
}

TEST_F(Spawning, AScenarioSetsTrapsCoinsAndLimitsAndWithdrawsOrders) {
    GameDB.STAGE_ACTIVE = StageId::Stage_3;
    std::set<CoinLevel> coinLevels;
    std::set<int> droperLimits;
    // A scenario has several variants and one is drawn each time, so it takes many rounds to see
    // them all. The flags are raised anew in each round to show that every switch lowers them.
    for (int i = 0; i < 100; ++i) {
        terrain.spawn_droper = terrain.standingGuard(ActorKind::Guardian).spawn = true;
        scenarios.setScenario(Scenario_HighRisk);
        EXPECT_FALSE(terrain.spawn_droper || terrain.standingGuard(ActorKind::Guardian).spawn);
        EXPECT_THAT(GameDB.TRAPCHANCE, ElementsAre(100, 90, 80));
        EXPECT_EQ(scenarios.limit_spawn[Spawned::Assaulter], (Limits{1, 3}));
        coinLevels.insert(GameDB.COIN_LEVEL);
        droperLimits.insert(terrain.limit_max_spawndroper);
    }
    EXPECT_THAT(coinLevels, ElementsAre(CoinLevel::Coin_Level_2, CoinLevel::Coin_Level_3));
    EXPECT_THAT(droperLimits, ElementsAre(0, 2));
}

TEST_F(Spawning, TheTutorialsScenarioSendsNothingAndLeadsOnToLowRisk) {
    // Sets up limits and trap chances first, so that the tutorial has something to clear.
    scenarios.setScenario(Scenario_MediumRisk);
    scenarios.setScenario(Scenario_Tutorial_1);
    run(500);
    EXPECT_TRUE(actors.empty());
    EXPECT_THAT(GameDB.TRAPCHANCE, ElementsAre(0, 0, 0));
    EXPECT_EQ(Scenarios::nextScenario(scenarios.activescenario, 20), Scenario_LowRisk);
}

TEST_F(Spawning, EverySwitchEndsInHighRiskOnceTheLastStageIsCleared) {
    GameDB.STAGE_5_CLEARED = true;
    for (int metre = 1; metre <= 20; ++metre) {
        // Checked before the metre is counted, so low risk must last through 19 metres and end
        // with the 20th.
        EXPECT_EQ(scenarios.activescenario, Scenario_LowRisk);
        scenarios.countMetre();
        scenarios.animate();
    }
    EXPECT_EQ(scenarios.activescenario, Scenario_HighRisk);
}

} // namespace
} // namespace game
