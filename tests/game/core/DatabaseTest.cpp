/*
 * Checks the numbers and texts behind the game: hero values, prices, missions, random rolls and
 * news lines. Prices are asked of a fresh record whose fields each test sets directly, so no scene
 * or saved game is involved. Zero stands for no price, and the searches for the cheapest offer
 * return it only when nothing is left to buy. News lines are drawn at random, so their tests
 * collect many draws.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "game/database/GameDB.h"
#include "game/database/TextDB.h"
#include "game/ext/Random.h"

namespace game {
namespace {

using testing::StartsWith;

TEST(Economy, HealthAndPowerGrowByLevel) {
    const struct {
        Costume costume;
        // One entry for each level from 0 to 10. A higher kMaxLevel needs longer arrays, as the
        // loop below indexes them unchecked.
        std::array<int, 11> health;
        std::array<int, 11> power;
    } heroes[]{
        {Costume::Zu_Default, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6}, {1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6}},
        {Costume::Vo_Default, {1, 2, 3, 3, 4, 5, 5, 6, 7, 7, 8}, {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4}},
        {Costume::Ka_Default, {1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4}, {1, 1, 2, 3, 3, 4, 5, 5, 6, 7, 8}},
        {Costume::Vo_Gorilla, {4, 5, 6, 6, 7, 8, 8, 9, 10, 10, 11}, {4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7}},
        {Costume::Ka_Guerilla, {4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 7}, {3, 3, 4, 5, 5, 6, 7, 7, 8, 9, 10}},
    };
    for (const auto& [costume, health, power] : heroes) {
        for (int level = 0; level <= kMaxLevel; ++level) {
            SCOPED_TRACE(testing::Message() << toText(costume) << " at level " << level);
            GameRecord db;
            db.HERO_ACTIVE = costume;
            db.HERO_LEVEL[heroOf(costume)] = level;
            // At the last level next equals level, so the expected gain is 0. A gain can be 0
            // earlier too: the first hero keeps 3 health from level 4 to 5 while power goes from 3
            // to 4.
            const int next = std::min(level + 1, kMaxLevel);
            EXPECT_EQ(db.getTotalHeartStatusValue(), health[level]);
            EXPECT_EQ(db.getTotalPowerStatusValue(), power[level]);
            EXPECT_EQ(db.getUpgradeHeartStatusValue(), health[next] - health[level]);
            EXPECT_EQ(db.getUpgradePowerStatusValue(), power[next] - power[level]);
        }
    }
}

TEST(Economy, TheLastLevelHasNoPriceAndIsNeverTheCheapest) {
    GameRecord db;
    db.HERO_ACTIVE = Costume::Ka_Police;
    db.HERO_LEVEL = {{9, 2, 10}};
    EXPECT_EQ(db.getHeroCost(), 0);
    // The active hero is at the last level and costs 0; that must be skipped, or it would win as
    // the lowest price.
    EXPECT_EQ(db.getLowestHeroCost(), 10000);
    db.HERO_LEVEL = {{10, 10, 10}};
    EXPECT_EQ(db.getLowestHeroCost(), 0);

    db.BONUSCOIN_LEVEL = 9;
    EXPECT_EQ(db.getBonusCoinExpRequired(), 140);
    db.BONUSCOIN_LEVEL = 10;
    EXPECT_EQ(db.getBonusCoinExpRequired(), 0);
}

TEST(Economy, CostumePrices) {
    GameRecord db;
    EXPECT_EQ(db.getCostumeCost(), 0);
    EXPECT_EQ(db.getLowestCostumeCost(), 50000);

    // Default costumes are marked as locked here, and the result of 0 shows that they are not
    // offered for sale even then.
    for (const Costume costume : kAll<Costume>) db.HERO_UNLOCKED[costume] = !isDefault(costume);
    EXPECT_EQ(db.getLowestCostumeCost(), 0);
    db.HERO_SELECT_COSTUME[HeroId::Zu] = Costume::Zu_Robin;
    // The price belongs to the selected costume and is given although it is already unlocked.
    EXPECT_EQ(db.getCostumeCost(), 120000);
    db.HERO_UNLOCKED[Costume::Ka_Robber] = db.HERO_UNLOCKED[Costume::Zu_Robin] = false;
    EXPECT_EQ(db.getLowestCostumeCost(), 80000);
}

TEST(Economy, OnlyUnlockedPowerUpsCountAsCheapest) {
    GameRecord db;
    // The magnet has a price but is still locked, so it does not count.
    EXPECT_EQ(db.getLowestPowerUpCost(), 0);
    EXPECT_EQ(db.getPowerUpCost(PowerUp::Magnet), 300);

    db.ESCAPECOUNT = 5;
    // One chip short of 12500 and one kill short of 400. Each increment below passes one of these
    // limits and brings a cheaper power-up into the search: 2500, then 1000, then 300.
    db.CHIPCOUNT = 12499;
    db.KILLCOUNT = 399;
    db.POWERUP_LEVEL[PowerUp::Shield] = 10;
    db.POWERUP_LEVEL[PowerUp::Fury] = 3;
    EXPECT_EQ(db.getLowestPowerUpCost(), 2500);
    ++db.KILLCOUNT;
    EXPECT_EQ(db.getLowestPowerUpCost(), 1000);
    ++db.CHIPCOUNT;
    EXPECT_EQ(db.getLowestPowerUpCost(), 300);
}

TEST(Missions, EachDescriptionStatesItsTarget) {
    for (const auto& tiers : GameDB.MISSION_TABLE) {
        for (const MissionFacts& mission : tiers) {
            EXPECT_THAT(std::string(mission.DESC),
                        testing::ContainsRegex(" " + std::to_string(mission.TARGET) + "[ m]"));
        }
    }
}

TEST(Random, RollsAreEvenAndTheSameEverywhere) {
    seedRandom(1);
    // Fixed numbers catch a generator that depends on the platform, as the standard distributions
    // may differ between libraries. The braces guarantee that the rolls are made from left to
    // right.
    EXPECT_THAT((std::array{roll(100), roll(100), roll(100), roll(100)}),
                testing::ElementsAre(42, 100, 73, 94));

    std::array<int, 6> hits{};
    // The checked access throws if a roll falls outside 1 to 6. An even die gives about 10000 hits
    // a side with a spread near 91, so 400 leaves ample room.
    for (int i = 0; i < 60000; ++i) ++hits.at(roll(6) - 1);
    for (const int count : hits) EXPECT_NEAR(count, 10000, 400);
}

TEST(News, NamesGoBeforeTheLinesThatPageSomebody) {
    seedRandom(1);
    std::set<std::string> doctors;
    std::set<std::string> women;
    for (int i = 0; i < 500; ++i) {
        doctors.insert(TextDB::getRandomText(6));
        women.insert(TextDB::getRandomText(7));
    }
    // Exactly 19 and 13 different lines means that each name was drawn and that nothing else in
    // the line varies.
    EXPECT_THAT(doctors, testing::AllOf(testing::SizeIs(19), testing::Each(StartsWith("Dr. "))));
    EXPECT_THAT(women, testing::AllOf(testing::SizeIs(13), testing::Each(StartsWith("Mrs. "))));
    // Ids 11 and 12 are the two sides of the border between lines with a name and lines without.
    EXPECT_THAT(TextDB::getRandomText(11), StartsWith("Mrs. "));
    EXPECT_THAT(TextDB::getRandomText(12), testing::Not(StartsWith("Mrs. ")));

    for (const int unknown : {0, 42}) {
        EXPECT_EQ(TextDB::getRandomText(unknown), "");
        EXPECT_FALSE(TextDB::getRandomTextTime(unknown));
    }
}

TEST(News, ALabelNamesTheEffectOfItsId) {
    std::map<int, std::string> labels{{13, "(Weapon jammed)"},
                                      {14, "(Health restored)"},
                                      {15, "(Chip value x2)"},
                                      {32, "(Guard power +1)"},
                                      {33, "(Guard health +1)"}};
    for (const int id : {12, 18, 19, 20, 21, 31}) labels[id] = "(Guard health -1)";
    for (int id = 1; id <= TextDB::kNewsCount; ++id) {
        const std::string line = TextDB::getRandomText(id);
        // A line without a bracket is cut at its own end and gives an empty text, where cutting at
        // npos would throw. The map likewise gives an empty text for ids it lacks, so a label on
        // any other line fails here.
        EXPECT_EQ(line.substr(std::min(line.find('('), line.size())), labels[id]) << id;
    }
}

} // namespace
} // namespace game
