/*
 * Checks which ground pattern TerrainGenerator picks next, when it does so and in what order it
 * throws its dice. Most tests step the generator through layNext, which makes a pattern due, and
 * read back the tiles, actors and coins that Ground noted. The two dice tests make the rolls by
 * hand after seeding, pass them to lay as draws, then seed again and expect the generator to lay
 * the same ground. GameDB and the random sequence are shared state, so the stage and the seed must
 * be set before the step that uses them.
 */
#include <algorithm>
#include <set>

#include "TerrainFixture.h"

namespace game {
namespace {

using enum ActorKind;
using enum PlatformKind;
using Generator = TerrainFixture;

// The flag falls by the speed in each frame, and a pattern is due once it is down to 480. At speed
// 5 the first one takes 24 frames, or 120 units, and the later ones 78 frames, or 390 units. At
// speed 4 a later one takes 98 frames, because 97 would cover only 388 units.
TEST_F(Generator, PatternsComeAtTheCadenceOfTheMapSpeed) {
    const struct {
        double speed;
        std::vector<int> frames;
    } cases[] = {{4, {30, 128, 226}}, {5, {24, 102, 180}}, {14, {9, 37, 65}}};
    for (const auto& [speed, frames] : cases) {
        terrain = {};
        std::vector<int> laidAt;
        for (int frame = 1; frame <= frames.back(); ++frame) {
            Ground ground;
            terrain.PlatformTypeFlag -= speed;
            // Fever time makes a due step lay its ten tiles, so an empty ground here can only mean
            // that no pattern was due.
            terrain.system_createPlatform(ground, {.inComboTime = true});
            if (!ground.empty()) laidAt.push_back(frame);
        }
        EXPECT_EQ(laidAt, frames) << speed;
    }
}

TEST_F(Generator, EachStageLaysItsOwnCatalogueTilesAndTraps) {
    const struct {
        StageId stage;
        const Catalogue& catalogue;
        std::size_t patterns;
        std::set<PlatformKind> tiles;
        std::set<ActorKind> traps;
    } cases[] = {
        {StageId::Stage_1, kNormalCatalogue, 81, {Concrete}, {NeedleTrap}},
        {StageId::Stage_2, kTrapCatalogue, 41, {Light1, Light2, Light3, Light4}, {NeedleTrap}},
        {StageId::Stage_3, kTrapCatalogue, 41, {Grass}, {NeedleTrap, PoisonTrap}},
        {StageId::Stage_4,
         kNormalCatalogue,
         81,
         {DarkPurple, DarkBlue, DarkYellow},
         {MineTrap, ElectricTrap}},
        {StageId::Stage_5,
         kNormal2Catalogue,
         77,
         {LightGreen, LightRed},
         {MineTrap, ElectricTrap, PoisonTrap}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(numberOf(expected.stage));
        GameDB.STAGE_ACTIVE = expected.stage;
        terrain = {};
        std::set<int> patterns;
        std::set<PlatformKind> tiles;
        std::set<ActorKind> traps;
        for (int i = 0; i < 5000; ++i) {
            // Read before the step, because laying replaces CurrentPlatformType and the choice
            // depends on the pattern that is being left.
            const Family exit = expected.catalogue.patterns[terrain.CurrentPlatformType].exit();
            // Each pattern uses up the arming, so it has to be renewed in every round for the trap
            // kinds to turn up.
            terrain.spawningtrap = true;
            const Ground ground = layNext();
            ASSERT_EQ(std::ranges::count(expected.catalogue.successorsOf(exit), terrain.CurrentPlatformType),
                      1);
            patterns.insert(terrain.CurrentPlatformType);
            for (const auto& tile : ground.tiles) tiles.insert(tile.kind);
            for (const auto& trap : ground.actors) traps.insert(trap.kind);
        }
        // The sets must match exactly: a foreign tile or trap fails the test, and so does one that
        // 5000 patterns never brought.
        EXPECT_EQ(patterns.size(), expected.patterns);
        EXPECT_EQ(tiles, expected.tiles);
        EXPECT_EQ(traps, expected.traps);
    }
}

TEST_F(Generator, FeverTimeForcesFullLinesAndTheTeleporterForcesEmptyGround) {
    for (const StageId stage : kAll<StageId>) {
        GameDB.STAGE_ACTIVE = stage;
        terrain = {};
        EXPECT_EQ(layNext({.inComboTime = true}).tiles.size(), 10U);
        EXPECT_EQ(terrain.CurrentPlatformType, 29);

        const LaidTiles next = layNext().tiles;
        EXPECT_EQ(std::ranges::count(next, 550, &Placed<PlatformKind>::x), 2) << "both lines go on";

        // A droper, throwers and a cat army are all waiting, so the ground is empty because of the
        // teleporter and not for want of things to lay. The teleporter also wins over the fever
        // time asked for in the same step, and the droper stays ordered for a later pattern.
        orderDroper();
        order(Thrower, 2);
        terrain.stage_spawncatarmy_valid = true;
        terrain.stage_spawncatarmy_level = 1;
        EXPECT_TRUE(layNext({.inComboTime = true, .TeleporterExist = true}).empty());
        EXPECT_EQ(terrain.CurrentPlatformType, 0);
        EXPECT_TRUE(terrain.spawn_droper);
    }
}

TEST_F(Generator, TrapsNeedArmingWhichTheNextPatternUsesUp) {
    // Counts every actor as a trap, which holds because no guard, droper or cat army is ordered in
    // this test. The arming must be gone after each pattern, even where the chance is 0 and no
    // trap was laid.
    const auto trapsIn50Patterns = [this](bool armed, double chance) {
        GameDB.TRAPCHANCE.fill(chance);
        std::size_t traps = 0;
        for (int i = 0; i < 50; ++i) {
            terrain.spawningtrap = armed;
            traps += layNext().actors.size();
            EXPECT_FALSE(terrain.spawningtrap);
        }
        return traps;
    };
    EXPECT_EQ(trapsIn50Patterns(false, 100), 0U);
    EXPECT_EQ(trapsIn50Patterns(true, 0), 0U);
    EXPECT_GT(trapsIn50Patterns(true, 100), 25U);

    // A step that is not yet due throws no die and leaves the arming for the pattern that is.
    seedRandom(7);
    const int firstRoll = roll(1000);
    seedRandom(7);
    terrain.spawningtrap = true;
    // Half a unit above 480, the value at which layNext makes a pattern due. The step must leave
    // the flag as it is, since lowering it is the caller's part.
    terrain.PlatformTypeFlag = 480.5;
    const int before = terrain.CurrentPlatformType;
    Ground ground;
    terrain.system_createPlatform(ground, {.inComboTime = true});
    EXPECT_TRUE(ground.empty());
    EXPECT_TRUE(terrain.spawningtrap);
    EXPECT_EQ(terrain.PlatformTypeFlag, 480.5);
    EXPECT_EQ(terrain.CurrentPlatformType, before);
    // The seed was set again before the step, so this roll equals the first one only if the step
    // took nothing from the random sequence.
    EXPECT_EQ(roll(1000), firstRoll);
}

TEST_F(Generator, TheDiceAreThrownInAFixedOrder) {
    GameDB.STAGE_ACTIVE = StageId::Stage_4;
    GameDB.COIN_LEVEL = CoinLevel::Coin_Level_3;
    for (unsigned seed = 1; seed <= 50; ++seed) {
        seedRandom(seed);
        // Dice count from 1, hence the index one lower. The rolls from here to the platform must
        // keep this order, because each takes the next number of the sequence and a swap would
        // change all that follow.
        const int number = kNormalCatalogue.successorsOf(Family::StartingPoint)[roll(34) - 1];
        PatternDraws draws{.coin = ParticleKind::coin_3};
        // A braced list is evaluated from left to right, so the three rolls belong to the first,
        // second and third group in that order. Arguments of a plain function call would give no
        // such promise.
        draws.coinGroups = {roll(100) <= 80, roll(100) <= 80, roll(100) <= 80};
        draws.trapSlots = {roll(100) <= 80, roll(100) <= 50, roll(100) <= 30};
        draws.trap = std::array{MineTrap, ElectricTrap}[roll(2) - 1];
        draws.carrier =
            std::array{catarmy1_Coin2, catarmy2_Coin2, catarmy3_Coin2, catarmy4_Coin2}[roll(4) - 1];
        draws.carriers = roll(3);
        draws.platform = std::array{DarkPurple, DarkBlue, DarkYellow}[roll(3) - 1];
        const Ground expected = lay(kNormalCatalogue, number, draws);

        // Back to the same seed, so that the generator meets the very numbers that the rolls above
        // took.
        seedRandom(seed);
        terrain = {.spawningtrap = true,
                   .traptype{},
                   .stage_spawncatarmy_valid = true,
                   .stage_spawncatarmy_level = 2};
        const Ground ground = layNext();
        EXPECT_EQ(ground.tiles, expected.tiles);
        EXPECT_EQ(ground.coins, expected.coins);
        EXPECT_EQ(ground.actors, expected.actors);
        // The drawn kind is kept even when all three slots lost their draws and no trap stands on
        // the ground.
        EXPECT_EQ(terrain.traptype, draws.trap);
    }
}

TEST_F(Generator, AnOverriddenChoiceStillThrowsItsDieAndTheComboCoinsComeLast) {
    GameDB.STAGE_ACTIVE = StageId::Stage_2;
    for (unsigned seed = 1; seed <= 50; ++seed) {
        seedRandom(seed);
        // The die for the pattern is thrown and its result dropped, as fever time puts
        // kFeverPattern in its place. Without this roll all later draws would be one number off.
        roll(17);
        PatternDraws draws;
        // No trap is armed here, so the carrier's die follows the coin groups directly.
        draws.coinGroups = {roll(100) <= 80, roll(100) <= 80, roll(100) <= 80};
        draws.carrier =
            std::array{catarmy1_Coin1, catarmy2_Coin1, catarmy3_Coin1, catarmy4_Coin1}[roll(4) - 1];
        draws.carriers = roll(3);
        draws.platform = std::array{Light1, Light2, Light3, Light4}[roll(4) - 1];
        // With fever on, lay itself throws the die for the arrangement of the combo coins. It must
        // therefore come straight after the last roll by hand.
        const Ground expected = lay(kTrapCatalogue, kFeverPattern, draws, true);

        seedRandom(seed);
        terrain = {};
        terrain.stage_spawncatarmy_valid = true;
        terrain.stage_spawncatarmy_level = 1;
        const Ground ground = layNext({.inComboTime = true});
        EXPECT_EQ(ground.tiles, expected.tiles);
        EXPECT_EQ(ground.coins, expected.coins);
        EXPECT_EQ(ground.actors, expected.actors);
    }
}

} // namespace
} // namespace game
