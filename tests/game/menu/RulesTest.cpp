/*
 * Checks the rules behind the menu directly on GameDB, without a scene or frames: the mission
 * draw, the bonus, the experience and its multiplier, and the values an escape starts with. Each
 * test writes its inputs into GameDB, calls the function and reads the result from its return
 * value or from GameDB again.
 */
#include <set>

#include <gtest/gtest.h>

#include "game/database/GameDB.h"
#include "game/ext/Random.h"
#include "game/scenes/menu/EscapeStart.h"
#include "game/scenes/menu/Missions.h"

namespace game {
namespace {

struct Rules : testing::Test {
    // GameDB is global, so it is reset here to keep one test's values out of the next.
    Rules() { GameDB = {}; }
};

TEST_F(Rules, EverySlotDrawsEveryKindOfItsTierButNeverAnotherSlotsKind) {
    // A fixed seed makes the 200 draws the same in each run, so the count of kinds at the end
    // cannot fail by chance.
    seedRandom(3);
    EnumArray<Risk, std::set<MissionKind>> seen;
    for (int draw = 0; draw < 200; ++draw) {
        drawMissions();
        std::set<MissionKind> kinds;
        for (const Risk slot : kAll<Risk>) {
            const MissionType type = GameDB.MISSION[slot].TYPE.value();
            ASSERT_EQ(type.risk, slot);
            kinds.insert(type.kind);
            seen[slot].insert(type.kind);
        }
        // Three different kinds for three slots mean that no two slots share one.
        ASSERT_EQ(kinds.size(), 3u);
    }
    for (const auto& kinds : seen) EXPECT_EQ(kinds.size(), 7u);
}

TEST_F(Rules, TheBonusTruncatesTheChipsBeforeItAddsTheScore) {
    struct Case {
        int chips, level;
        double score;
        long long bonus;
    };
    // In the second case, 37 chips at +75% are 64.75, cut to 64. The 99 points add about 32.67,
    // which gives 96, while the uncut sum would give 97.
    for (const Case c : {Case{100, 2, 1234, 557}, {37, 3, 99, 96}, {0, 10, 0, 0}, {10, 10, 0, 35}}) {
        GameDB.CURRENTCOININSTAGE = c.chips;
        GameDB.BONUSCOIN_LEVEL = c.level;
        GameDB.CURRENTSCORE = c.score;
        EXPECT_EQ(bonusChips(), c.bonus);
    }
}

TEST_F(Rules, ClearedSlotsEarnExperienceAndAllThreeEarnExtra) {
    const std::array points{0, 1, 4, 5, 7, 8, 11, 15};
    for (std::size_t cleared = 0; cleared < points.size(); ++cleared) {
        // The bits of `cleared` choose the slots. For example, 6 is binary 110 and clears the
        // middle and the high slot: 4 + 7 = 11. All three give 1 + 4 + 7 = 12 and 3 extra.
        for (const Risk slot : kAll<Risk>) GameDB.MISSION[slot].CLEAR = (cleared >> indexOf(slot) & 1) != 0;
        EXPECT_EQ(missionExperience(), points[cleared]);
    }
}

TEST_F(Rules, TheMultiplierClimbsPointByPointAndStopsAtTheTop) {
    struct Case {
        int points, level, experience, barFrame, percent;
    };
    // Carried over from case to case, so only the missing points are added and the table must be
    // in rising order.
    int added = 0;
    for (const Case c : {Case{0, 0, 0, 0, 0},
                         {1, 0, 1, 33, 0},
                         {2, 0, 2, 66, 0},
                         {3, 1, 0, 0, 25},
                         {453, 9, 139, 99, 225},
                         {454, 10, 140, 99, 250},
                         {460, 10, 140, 99, 250}}) {
        SCOPED_TRACE(c.points);
        for (; added < c.points; ++added) addMultiplierPoint();
        EXPECT_EQ(GameDB.BONUSCOIN_LEVEL, c.level);
        // The first level takes 3 points, so 1 of 3 puts the bar on frame 33. At the top the
        // experience stays full at 140 and the bar at 99, and further points change nothing.
        EXPECT_EQ(GameDB.BONUSCOIN_EXPCURRENT, c.experience);
        EXPECT_EQ(multiplierBarFrame(), c.barFrame);
        EXPECT_EQ(multiplierPercent(), c.percent);
    }
}

TEST_F(Rules, AnEscapeStartsWithTheChosenHerosValuesAndNothingOfTheLastOne) {
    GameDB.HERO_ACTIVE = Costume::Vo_Gorilla;
    // The levels differ, so values taken from the wrong hero would show.
    GameDB.HERO_LEVEL = {{10, 3, 7}};
    GameDB.MISSION[Risk::Highrisk] = {MissionType{Risk::Highrisk, MissionKind::CollectChips}, 9, 1, true};
    const auto counters = {&GameDB.REVIVECOST,         &GameDB.REVIVETIMES,
                           &GameDB.CURRENTCOININSTAGE, &GameDB.ACTOR_UPGRADEHP,
                           &GameDB.ACTOR_UPGRADEPOWER, &GameDB.KILLCOUNTCURRENTSTAGE};
    const auto measures = {&GameDB.CURRENTSCORE, &GameDB.TOTALDISTANCESTAGE, &GameDB.CURRENTDISTANCESTAGE};
    // Each value starts away from zero, so one that prepareEscape() forgot would still be 5 below.
    for (int* counter : counters) *counter = 5;
    for (double* measure : measures) *measure = 5;

    prepareEscape();

    EXPECT_EQ(GameDB.HERO_TOTALHP, 6);
    EXPECT_EQ(GameDB.HERO_TOTALPOWER, 5);
    EXPECT_EQ(GameDB.COOLDOWN_ACTION1_BONUS, -4.5);
    EXPECT_EQ(GameDB.MISSION[Risk::Highrisk].PROGRESS, 0);
    EXPECT_EQ(GameDB.MISSION[Risk::Highrisk].PROGRESS_REQUIREMENT, 1250);
    EXPECT_FALSE(GameDB.MISSION[Risk::Highrisk].CLEAR);
    for (const int* counter : counters) EXPECT_EQ(*counter, 0);
    for (const double* measure : measures) EXPECT_EQ(*measure, 0);
}

TEST_F(Rules, PickupsComeSoonerWithTheirLevelsAndTheDeadlyBulletRaisesOnlyItsChance) {
    struct Case {
        int pickups, bullet, time, chance;
    };
    for (const Case c : {Case{10, 10, 1910, 150}, {0, 1, 3100, 15}, {1, 0, 2981, 10}}) {
        std::ranges::fill(GameDB.POWERUP_LEVEL, c.pickups);
        // Has to follow the fill, which writes this level too. The time falls by 119 for each
        // level of the others, 3100 - 10 * 119 = 1910, and the bullet takes no part in it. Its
        // chance is 15 per level, but 10 at level 0.
        GameDB.POWERUP_LEVEL[PowerUp::DeadlyBullet] = c.bullet;
        prepareEscape();
        EXPECT_EQ(GameDB.POWERUP_TOTALTIME, c.time);
        EXPECT_EQ(GameDB.DEADLYBULLET_TOTALCHANCE, c.chance);
    }
}

} // namespace
} // namespace game
