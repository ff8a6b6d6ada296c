/*
 * Fires single news lines through callNewsEvent() and reads their effects from the GameDB globals,
 * the hero, the sounds and what is on display. A line that starts a buff raises
 * GLOBALBUFF_INEFFECT, and the check of the whole list waits for that flag to drop before it fires
 * the next line. One test fires nothing and waits for the stage to bring the news by itself.
 */
#include "LevelTest.h"
#include "game/database/TextDB.h"

namespace game {
namespace {

using News = LevelTest;

TEST_F(News, OnlyTheListedLinesHaveAnEffect) {
    // The buff, then the changes to guards' health and power, to chips, to patrols, and the lasting upgrade.
    using Effects = std::tuple<bool, int, int, double, bool, int>;
    // An id that is missing here must leave all six values at zero and false, as in Effects().
    const std::map<int, Effects> listed{
        {12, {true, -1, 0, 0, false, 0}}, {18, {true, -1, 0, 0, false, 0}}, {19, {true, -1, 0, 0, false, 0}},
        {20, {true, -1, 0, 0, false, 0}}, {21, {true, -1, 0, 0, false, 0}}, {31, {true, -1, 0, 0, false, 0}},
        {33, {true, 1, 0, 0, false, 0}},  {32, {true, 0, 1, 0, false, 0}},  {15, {true, 0, 0, 2, false, 0}},
        {24, {true, 0, 0, 0, true, 0}},   {13, {true, 0, 0, 0, false, 0}},  {35, {false, 0, 0, 0, false, 1}},
    };
    startOnBareFloor();
    for (int id = 1; id <= TextDB::kNewsCount; ++id) {
        level().callNewsEvent(id);
        // The exchange clears the lasting upgrade as it is read; left standing, it would be
        // counted against the next id too.
        EXPECT_EQ(Effects(GameDB.GLOBALBUFF_INEFFECT, GameDB.ACTOR_UPGRADEHP_TEMPORARILY,
                          GameDB.ACTOR_UPGRADEPOWER_TEMPORARILY, GameDB.CHIPVALUEMULT_TEMPORARILY,
                          GameDB.PATROLBOTACTIVATED, std::exchange(GameDB.ACTOR_UPGRADEHP, 0)),
                  listed.contains(id) ? listed.at(id) : Effects())
            << "news " << id;
        if (!GameDB.GLOBALBUFF_INEFFECT) continue;
        const int frames = runUntil([] { return !GameDB.GLOBALBUFF_INEFFECT; });
        EXPECT_TRUE(frames >= 905 && frames <= 930) << frames;
        // Running through a buff adds about 80 metres, so the eleven buffs together could
        // otherwise bring the hero to the end of the stage.
        GameDB.CURRENTDISTANCESTAGE = 0;
    }
}

TEST_F(News, OnlyTheChipNewsDoublesChips) {
    startOnBareFloor();
    // News 12 leaves a 3 at 3; news 15 then adds 3 * 2, which makes 9.
    for (const auto& [id, total] : {std::pair(12, 3), std::pair(15, 9)}) {
        level().callNewsEvent(id);
        dropOnHero(ParticleKind::coin_3);
        run();
        EXPECT_EQ(chipsEarned(), total);
    }
}

TEST_F(News, TheTickerScrollsFor600FramesAndThePatrolFollows) {
    startOnBareFloor();
    // startOnBareFloor() locked the creation of actors, which would keep the patrol away as well.
    GameDB.TUTORIAL_SPAWNACTOR_LOCKED = false;
    GameDB.GODMODE = true;
    level().callNewsEvent(24);
    const std::string line = TextDB::getRandomText(24);
    EXPECT_EQ(runUntil([&] { return showsText(line); }), 30);
    EXPECT_EQ(runUntil([&] { return !showsText(line); }), 599);
    EXPECT_EQ(count(ActorKind::PatrolBot), 0);
    runUntil([&] { return !find("news_end"); });
    EXPECT_EQ(count(ActorKind::PatrolBot), 3);
}

TEST_F(News, ComesByItselfButNotInTheFirstHalfMinute) {
    GameDB.GODMODE = true;
    startEscape(StageId::Stage_5);
    finishCountdown();
    int frames = 0;
    // The count grows by 100 at a time, so passing the first check means 1900 or later.
    for (; !find("news_middle") && frames < 15000; frames += 100) step(100);
    EXPECT_GT(frames, 1800);
    EXPECT_LT(frames, 15000);
}

TEST_F(News, AJamStopsTheGunUntilTheBuffEndsButSparesTheSuit) {
    startOnBareFloor();
    run(100);
    level().callNewsEvent(13);
    hold(Control::Shoot);
    runUntil([] { return !GameDB.GLOBALBUFF_INEFFECT; });
    // The wait would return 0 if a shot had sounded during the buff, so the 60 also proves that
    // the gun was silent until then.
    EXPECT_EQ(runUntil([&] { return audio.timesPlayed("sfx_shotnormal") > 0; }), 60);

    boardSuit();
    level().callNewsEvent(13);
    EXPECT_FALSE(GameDB.GLOBALBUFF_INEFFECT);
}

TEST_F(News, FreshAirHealsUpToTheFullHealth) {
    startOnBareFloor();
    setHealth(4);
    hero().HP = 1;
    // Each call adds two half hearts: 1 + 2 = 3, then 3 + 2 is cut to the total of 4.
    for (const int expected : {3, 4}) {
        level().callNewsEvent(14);
        EXPECT_EQ(hero().HP, expected);
    }
}

} // namespace
} // namespace game
