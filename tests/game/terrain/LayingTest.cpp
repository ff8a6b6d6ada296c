/*
 * Lays single patterns from hand-written draws and compares the exact positions of what comes out.
 * The lists are compared in order, so they also fix the order of creation: traps, then carriers,
 * guards and the droper among the actors. Tiles, coins, traps and carriers follow the draws, while
 * guards and dropers come from orders kept in the terrain, which must be placed before lay is
 * called. Those orders outlast a call, and several tests build on what an earlier one left behind.
 */
#include <algorithm>

#include "TerrainFixture.h"

namespace game {
namespace {

using enum ActorKind;
using enum ParticleKind;
using enum PlatformKind;
using Laying = TerrainFixture;

// For three coin groups or three trap slots that have all won their draw.
constexpr std::array kAllWon{true, true, true};

TEST_F(Laying, AStageFivePatternIsLaidLineByLineWithEverythingOnIt) {
    order(Warden, 1);
    orderDroper();
    const Ground ground =
        lay(kNormal2Catalogue, 5, {LightGreen, coin_4, kAllWon, kAllWon, MineTrap, catarmy3_Coin2, 2});

    EXPECT_EQ(
        ground.tiles,
        (LaidTiles{
            {LightGreen, 710, 141}, {LightGreen, 630, 196}, {LightGreen, 710, 196}, {LightGreen, 870, 196}}));
    // A group is laid centre first, then 20 to the left and 20 to the right: 590, 570, 610. Three
    // draws were won but only two groups appear, so a won draw lays nothing where the pattern has
    // no place for it.
    EXPECT_EQ(ground.coins, (LaidCoins{{coin_4, 590, 232},
                                       {coin_4, 570, 232},
                                       {coin_4, 610, 232},
                                       {coin_4, 830, 177},
                                       {coin_4, 810, 177},
                                       {coin_4, 850, 177}}));
    EXPECT_EQ(ground.actors, (LaidActors{{MineTrap, 605, 193},
                                         {catarmy3_Coin2, 670, 186},
                                         {catarmy3_Coin2, 650, 186},
                                         {Warden, 680, 133},
                                         {Droper, 500, 90}}));
}

TEST_F(Laying, ANormalPatternIsLaidColumnByColumnAndEachSlotObeysItsOwnDraw) {
    // Ordered before the Thrower but expected after it below: the sequence of the orders does not
    // decide the sequence of laying.
    order(Guardian, 2);
    order(Thrower, 1);
    const Ground ground =
        lay(kNormalCatalogue, 37,
            {DarkBlue, coin_2, {false, true, true}, {false, true, true}, ElectricTrap, catarmy1_Coin4, 3});

    // Each column is laid from top to bottom before the next one, 80 further right. The two lines
    // are 55 apart, at 141 and 196.
    EXPECT_EQ(ground.tiles, (LaidTiles{{DarkBlue, 550, 141},
                                       {DarkBlue, 550, 196},
                                       {DarkBlue, 630, 141},
                                       {DarkBlue, 630, 196},
                                       {DarkBlue, 710, 141},
                                       {DarkBlue, 710, 196},
                                       {DarkBlue, 790, 196}}));
    EXPECT_EQ(ground.coins, (LaidCoins{{coin_2, 750, 177}, {coin_2, 730, 177}, {coin_2, 770, 177}}));
    // The Thrower and the first Guardian share x 680, since each kind of guard starts again from
    // the pattern's first position. Their heights differ by kind, 133.5 and 138.5, and the second
    // Guardian stands one line lower at 193.5.
    EXPECT_EQ(ground.actors, (LaidActors{{ElectricTrap, 679, 192.5},
                                         {catarmy1_Coin4, 590, 232},
                                         {catarmy1_Coin4, 570, 232},
                                         {catarmy1_Coin4, 610, 232},
                                         {Thrower, 680, 133.5},
                                         {Guardian, 680, 138.5},
                                         {Guardian, 600, 193.5}}));
}

TEST_F(Laying, ATrapStagePatternPlacesItsThreeTraps) {
    EXPECT_EQ(lay(kTrapCatalogue, 5, {.trapSlots = kAllWon, .trap = NeedleTrap}).actors,
              (LaidActors{{NeedleTrap, 850, 245.5}, {NeedleTrap, 850, 138}, {NeedleTrap, 610, 245.5}}));
    // All three slots won again, but this pattern has a place for just one trap.
    EXPECT_EQ(lay(kTrapCatalogue, 1, {.trapSlots = kAllWon, .trap = PoisonTrap}).actors,
              (LaidActors{{PoisonTrap, 538, 245.5}}));
}

TEST_F(Laying, GuardsTakeAsManyPositionsAsBothTheirCountAndThePatternAllow) {
    // Three are ordered, and the patterns have two positions and one, so two and then one are
    // laid. The order is not used up by laying, which is why the second pattern needs no new one.
    order(SWAT, 3);
    EXPECT_EQ(lay(kNormal2Catalogue, 3, {}).actors, (LaidActors{{SWAT, 600, 186.5}, {SWAT, 760, 186.5}}));
    EXPECT_EQ(lay(kNormal2Catalogue, 55, {}).actors, (LaidActors{{SWAT, 840, 131.5}}));

    // Two ways to get no guard: a count of 3 with the spawn flag off, and the flag on with a count
    // of 0.
    terrain.standingGuard(SWAT).spawn = false;
    order(Warden, 0);
    EXPECT_EQ(lay(kNormal2Catalogue, 3, {}).actors, LaidActors{});
}

TEST_F(Laying, ADroperWaitsForAPatternWithAPlaceButNotForTheLimit) {
    orderDroper();
    // No place for a droper here, so the request stays open and the next pattern fulfils it.
    EXPECT_TRUE(lay(kNormalCatalogue, 5, {}).actors.empty());
    EXPECT_EQ(lay(kNormalCatalogue, 1, {}).actors, (LaidActors{{Droper, 500, 90}}));
    EXPECT_FALSE(terrain.spawn_droper);

    // Asks again without raising the limit, which the first droper has already reached. Now the
    // request is dropped although the pattern has a place, and the count stays at 1.
    terrain.spawn_droper = true;
    EXPECT_TRUE(lay(kNormalCatalogue, 1, {}).actors.empty());
    EXPECT_FALSE(terrain.spawn_droper);
    EXPECT_EQ(terrain.count_spawndroper, 1);
}

// Fever time takes the Warden away in the normal catalogue, and both the Warden and the droper in
// the trap catalogue. In the second normal catalogue it changes neither the guards nor the coins.
TEST_F(Laying, EachCatalogueHasItsOwnFeverTime) {
    const Placed<ActorKind> cat{catarmy1_Coin1, 590, 177};
    const Placed<ActorKind> droper{Droper, 500, 90};
    const struct {
        const Catalogue& catalogue;
        bool fever;
        bool comboCoins;
        LaidActors actors;
    } cases[] = {
        {kNormalCatalogue, true, true, {cat, droper}},
        {kNormalCatalogue, false, false, {cat, {Warden, 760, 133}, droper}},
        {kTrapCatalogue, true, true, {cat}},
        {kTrapCatalogue, false, false, {cat, {Warden, 840, 133}, droper}},
        {kNormal2Catalogue, true, false, {cat, {Warden, 760, 133}, droper}},
    };
    // One order serves all the cases, since laying does not use it up. The droper has to be
    // ordered anew in each.
    order(Warden, 1);
    for (const auto& [catalogue, fever, comboCoins, actors] : cases) {
        orderDroper();
        const Ground ground =
            lay(catalogue, kFeverPattern, {.coinGroups = {true}, .trapSlots = kAllWon, .carriers = 1}, fever);
        EXPECT_EQ(ground.tiles.size(), 10U);
        EXPECT_EQ(ground.actors, actors);
        // A droper that was not laid must still be waiting. The droper comes last of the actors,
        // so the end of the list tells which case it is.
        EXPECT_EQ(terrain.spawn_droper, actors.back() != droper);
        // Combo coins number 9 to 11 by arrangement. Without them the single won group gives 3.
        EXPECT_THAT(ground.coins.size(),
                    comboCoins ? testing::AnyOfArray({9U, 10U, 11U}) : testing::AnyOfArray({3U}));
    }
}

TEST_F(Laying, FeverTimeDrawsAmongNineArrangementsLaidFromTheMiddleOutwards) {
    std::vector<LaidCoins> seen;
    for (int i = 0; i < 200; ++i) {
        const LaidCoins coins = lay(kTrapCatalogue, kFeverPattern, {.coin = coin_3}, true).coins;
        // A linear search, as Placed can be compared for equality but has no ordering for a set.
        if (std::ranges::count(seen, coins) == 0) seen.push_back(coins);
    }
    EXPECT_EQ(seen.size(), 9U);
    // Runs from 670 to the left in steps of 30, climbing from 177 to 122 halfway, then goes on at
    // 700 to the right on 232.
    const LaidCoins staircase{{coin_3, 670, 177}, {coin_3, 640, 177}, {coin_3, 610, 177},
                              {coin_3, 580, 122}, {coin_3, 550, 122}, {coin_3, 520, 122},
                              {coin_3, 700, 232}, {coin_3, 730, 232}, {coin_3, 760, 232}};
    EXPECT_THAT(seen, testing::Contains(staircase));
}

} // namespace
} // namespace game
