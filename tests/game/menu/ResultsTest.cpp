/*
 * Plays the results that the menu shows after an escape, and checks the order, the frame and the
 * amount of each payment. The cleared slots pay first, then the bonus is paid, the missions are
 * replaced and the experience counts up. Balances are mostly read through saved(), so that each
 * step is known to be stored as it happens and not only at the end.
 */
#include "MenuFixture.h"

namespace test {
namespace {

struct Results : MenuFixture {
    /// The results are `count` frames old when this returns.
    void runTo(int count) {
        // Steps only the difference, so counts must rise within a test: the first runTo(89) steps
        // 88 frames, and runTo(100) after it 11.
        step(count - count_);
        count_ = count;
    }

private:
    /// The frame in which the loading ends is already the first of the results.
    int count_ = 1;
};

TEST_F(Results, ClearedSlotsPayWhatTheirRowsShowThenComeTheBonusAndTheExperience) {
    GameDB.CURRENTCOININSTAGE = 100;
    GameDB.CURRENTSCORE = 1234;
    GameDB.BONUSCOIN_EXPCURRENT = 2;
    enterWithResults({{true, true, true}});
    EXPECT_THAT(texts(), testing::IsSupersetOf({"250", "800", "2000"}));

    // The rewards add up one by one: 250, then 250 + 800 = 1050, then 1050 + 2000 = 3050.
    for (const int balance : {250, 1050, 3050}) {
        const int before = GameDB.TOTALCOIN;
        stepUntil([&] { return GameDB.TOTALCOIN != before; }, 60);
        EXPECT_EQ(saved().TOTALCOIN, balance);
    }
    EXPECT_TRUE(find("menu_clear_idle"));
    EXPECT_FALSE(find("menu_failed_idle"));

    // The two levels that this escape earns do not raise its own bonus.
    settle();
    // At the old level 0 the bonus is 100 chips and 407 for the score, and 3050 + 507 = 3557.
    // Level 2 would have made it 557.
    EXPECT_THAT(texts(), testing::IsSupersetOf({"YOU RECEIVED 507 CHIPS", "3557", "+50%"}));
    EXPECT_EQ(saved().TOTALCOIN, 3557);
    EXPECT_EQ(saved().CHIPCOUNT, 3557);
    EXPECT_EQ(saved().BONUSCOIN_LEVEL, 2);
    // All three slots earn 15 points on top of the 2. The two levels take 9 of these 17, and 8
    // remain.
    EXPECT_EQ(saved().BONUSCOIN_EXPCURRENT, 8);
    EXPECT_EQ(saved().TOTALMISSIONACCOMPLISHED, 3);
    EXPECT_EQ(audio.timesPlayed("sfx_coin"), 4);
}

TEST_F(Results, TheSequenceKeepsItsTimesAndReplacesFailedMissionsToo) {
    GameDB.CURRENTCOININSTAGE = 7;
    GameDB.CHIPCOUNT = 900;
    enterWithResults();
    const auto missions = [] {
        return std::vector{GameDB.MISSION[Risk::Lowrisk].TYPE, GameDB.MISSION[Risk::Mediumrisk].TYPE,
                           GameDB.MISSION[Risk::Highrisk].TYPE};
    };
    const auto played = missions();
    const auto& rows = scene().home.mission;

    runTo(89);
    for (const menu::Stamps& stamps : scene().stamps) EXPECT_EQ(stamps.failed.idle->alpha, 1);
    runTo(100);
    EXPECT_EQ(GameDB.TOTALCOIN, 0);
    EXPECT_EQ(missions(), played);
    runTo(101);
    EXPECT_EQ(GameDB.TOTALCOIN, 7);
    // A balance of 7 does not lower the 900, whereas the test above saw this value rise with the
    // balance.
    EXPECT_EQ(GameDB.CHIPCOUNT, 900);
    EXPECT_NE(missions(), played);
    runTo(149);
    // The new missions fade in one after the other, so at this frame the first row is done, the
    // second halfway and the third not yet visible.
    EXPECT_NEAR(rows[Risk::Lowrisk].title->alpha, 1, 1e-9);
    EXPECT_NEAR(rows[Risk::Mediumrisk].title->alpha, 0.5, 1e-9);
    EXPECT_NEAR(rows[Risk::Highrisk].title->alpha, 0, 1e-9);
    runTo(179);
    EXPECT_TRUE(scene().busy());
    runTo(180);
    EXPECT_TRUE(scene().idle());
    EXPECT_EQ(rows[Risk::Highrisk].title->text(), GameDB.missionFacts(*missions().back()).NAME);
    EXPECT_EQ(GameDB.BONUSCOIN_EXPCURRENT, 0);
    runTo(249);
    // The notice outlasts the sequence: the menu has been idle since frame 180, and the notice is
    // gone by frame 270.
    EXPECT_EQ(scene().frame.textfield_bonuscoin->alpha, 1);
    runTo(270);
    EXPECT_FALSE(scene().frame.textfield_bonuscoin->visible);
}

TEST_F(Results, ExperienceMovesAPointEverySecondFrameAndEachPointIsSaved) {
    // A level high enough that the 4 points of the middle slot do not complete it, so the count is
    // not reset on the way.
    GameDB.BONUSCOIN_LEVEL = 5;
    enterWithResults({{false, true, false}});
    for (const auto& [count, points] :
         {std::pair{101, 0}, {102, 1}, {103, 1}, {104, 2}, {108, 4}, {180, 4}}) {
        runTo(count);
        EXPECT_EQ(saved().BONUSCOIN_EXPCURRENT, points) << count;
    }
    EXPECT_EQ(scene().home.menu_bonuscoinprogress->currentFrame(), 11);
}

TEST_F(Results, ABonusThatUnlocksTheMagnetMarksThePowerUpTabAtOnce) {
    // The shield has no level left to buy, so the mark must come from what the 12500 chips have
    // just unlocked.
    GameDB.POWERUP_LEVEL[PowerUp::Shield] = 10;
    GameDB.CURRENTCOININSTAGE = 12500;
    enterWithResults();
    settle();
    EXPECT_TRUE(scene().frame.icon_exclamation[MenuPage::PowerUp]->visible);
}

TEST_F(Results, OnlyTheMenusStartPlaysTheResultsAndComingBackHomeDoesNot) {
    enterMenu();
    // Set only after the menu has started. Coming back home must neither play the results nor use
    // up the flag.
    GameDB.BACKFROMSTAGE = true;
    open(MenuPage::Character);
    EXPECT_EQ(busyFrames(scene().frame.tab[MenuPage::Home]), 20);
    EXPECT_FALSE(scene().changingmission);
    EXPECT_TRUE(GameDB.BACKFROMSTAGE);
}

TEST_F(Results, AnEscapeIsCountedOnceAndEarnsTheAchievementsItReaches) {
    signIn();
    GameDB.KILLCOUNT = 27;
    GameDB.KILLCOUNTCURRENTSTAGE = 2;
    GameDB.TOTALMISSIONACCOMPLISHED = 8;

    // The first escape stops just short, at 29 knock-outs and 9 missions. The second reaches 31
    // and 10, so both achievements unlock there and not before.
    for (const int escapes : {1, 2}) {
        enterWithResults({{false, true, false}});
        EXPECT_EQ(saved().ESCAPECOUNT, escapes);
        EXPECT_EQ(saved().KILLCOUNT, 27 + 2 * escapes);
        EXPECT_EQ(services.unlocked(Achievement::ThirtyKnockOuts), escapes - 1);
        EXPECT_EQ(services.unlocked(Achievement::TenMissions), escapes - 1);
    }
    enterMenu();
    EXPECT_EQ(GameDB.ESCAPECOUNT, 2);
    EXPECT_FALSE(scene().busy());
}

} // namespace
} // namespace test
