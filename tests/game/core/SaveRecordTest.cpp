#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "game/Game.h"
#include "game/database/GameDB.h"
#include "support/GameDriver.h"

namespace test {
namespace {

using namespace game;
using nlohmann::json;

const json kVeteran = json::parse(R"({
    "created": true, "DATENOW": 3.0, "MONTHNOW": 0, "YEARNOW": 2024,
    "BONUSCOIN_LEVEL": 4, "BONUSCOIN_EXPCURRENT": 17, "TOTALCOIN": 123456, "HERO_ACTIVE": "Vo_Lion",
    "HERO_ZU_LEVEL": 1, "HERO_VO_LEVEL": 10, "HERO_KA_LEVEL": 3, "GAMECOMPLETED": true,
    "HERO_ZU_CLOWN_UNLOCKED": false, "HERO_ZU_KING_UNLOCKED": false, "HERO_ZU_ROBBIN_UNLOCKED": true,
    "HERO_VO_BEAR_UNLOCKED": false, "HERO_VO_LION_UNLOCKED": true, "HERO_VO_GORILLA_UNLOCKED": false,
    "HERO_KA_POLICE_UNLOCKED": true, "HERO_KA_ROBBER_UNLOCKED": false, "HERO_KA_GUERILLA_UNLOCKED": false,
    "POWERUP_SHIELD_LEVEL": 1, "POWERUP_FURY_LEVEL": 2, "POWERUP_MAGNET_LEVEL": 3, "POWERUP_POWERSUIT_LEVEL": 4,
    "POWERUP_CALLALLY_LEVEL": 5, "POWERUP_POLYMORPH_LEVEL": 6, "POWERUP_SCOREBOOSTER_LEVEL": 7,
    "POWERUP_DEADLYBULLET_LEVEL": 8, "ESCAPECOUNT": 31, "CHIPCOUNT": 20000, "KILLCOUNT": 450,
    "DEATHFROMTRAP": 12, "TOTALMISSIONACCOMPLISHED": 9, "STAGE_1_LOCKED": false, "STAGE_2_LOCKED": false,
    "STAGE_3_LOCKED": false, "STAGE_4_LOCKED": true, "STAGE_5_LOCKED": true, "FIRSTTIMEPLAY": false,
    "FIRSTTIMEPLAY_TUTORIAL_FINISHED": true, "FIRSTTIMEPLAY_TUTORIAL_MENU_FINISHED": true,
    "VIDEOPLAYED_DAILY": 2, "ALREADYSHARE_FB_TWITTER": true
})");

class SaveRecord : public testing::Test, protected GameDriver {
protected:
    void launchWith(const std::string& text) {
        records = {};
        records.texts["Brakko_saves"] = text;
        launch();
    }

    json saved() {
        saveToLocalcache();
        return json::parse(records.texts.at("Brakko_saves"));
    }

    void expectNewGame() {
        SavedProgress fresh;
        fresh.setDate(calendar.date);
        EXPECT_TRUE(static_cast<SavedProgress&>(GameDB) == fresh);
        EXPECT_TRUE(GameDB.gotDailyLogin);
    }
};

TEST_F(SaveRecord, AFirstLaunchWritesNothingUntilTheFirstSavePoint) {
    launch();
    expectNewGame();
    enter(SceneId::Title);
    EXPECT_EQ(records.writes, 0);

    const json record = saved();
    EXPECT_EQ(record.size(), 44U);
    EXPECT_EQ(record["HERO_ACTIVE"], "Zu_Default");
    EXPECT_EQ(record["STAGE_1_LOCKED"], false);
    EXPECT_EQ(record["STAGE_2_LOCKED"], true);
}

TEST_F(SaveRecord, ACompleteRecordLoadsAndSavesAsWritten) {
    launchWith(kVeteran.dump());
    EXPECT_FALSE(GameDB.gotDailyLogin);
    EXPECT_EQ(GameDB.HERO_ACTIVE, Costume::Vo_Lion);
    EXPECT_TRUE(GameDB.owns(Costume::Zu_Robin));
    EXPECT_THAT(GameDB.HERO_LEVEL.values, testing::ElementsAre(1, 10, 3));
    EXPECT_THAT(GameDB.POWERUP_LEVEL.values, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_THAT((std::array{GameDB.TOTALCOIN, GameDB.CHIPCOUNT, GameDB.ESCAPECOUNT, GameDB.KILLCOUNT}),
                testing::ElementsAre(123456, 20000, 31, 450));
    EXPECT_EQ(saved(), kVeteran);
}

TEST_F(SaveRecord, ABadKeyTakesItsNewGameValueAndNothingElseIsLost) {
    const json today{{"DATENOW", 14}, {"MONTHNOW", 2}, {"YEARNOW", 2025}};
    // Both are merge patches: null removes a key.
    const struct {
        json damage;
        json repair;
    } cases[]{
        {{{"STAGE_3_LOCKED", nullptr}}, {{"STAGE_3_LOCKED", true}}},
        {{{"HERO_ACTIVE", nullptr}}, {{"HERO_ACTIVE", "Zu_Default"}}},
        {{{"HERO_ACTIVE", "Vo_Dragon"}}, {{"HERO_ACTIVE", "Zu_Default"}}},
        {{{"HERO_ACTIVE", 7}}, {{"HERO_ACTIVE", "Zu_Default"}}},
        {{{"HERO_KA_LEVEL", 99}}, {{"HERO_KA_LEVEL", 0}}},
        {{{"POWERUP_FURY_LEVEL", -1}}, {{"POWERUP_FURY_LEVEL", 0}}},
        {{{"BONUSCOIN_LEVEL", 2.5}}, {{"BONUSCOIN_LEVEL", 0}}},
        {{{"TOTALCOIN", "lots"}}, {{"TOTALCOIN", 0}}},
        {{{"KILLCOUNT", 1e300}}, {{"KILLCOUNT", 0}}},
        {{{"GAMECOMPLETED", json::array({true})}}, {{"GAMECOMPLETED", false}}},
        {{{"created", "yes"}}, {{"created", true}}},
        {{{"DATENOW", 0}}, today},
        {{{"MONTHNOW", 12}}, today},
        {{{"YEARNOW", nullptr}}, today},
    };
    for (const auto& [damage, repair] : cases) {
        SCOPED_TRACE(damage.dump());
        json stored = kVeteran;
        json expected = kVeteran;
        stored.merge_patch(damage);
        expected.merge_patch(repair);

        launchWith(stored.dump());
        EXPECT_EQ(saved(), expected);
        enter(SceneId::Title);
    }
}

TEST_F(SaveRecord, TheMarkerAloneUnlocksNothing) {
    launch();
    const json newGame = saved();
    launchWith(R"({"created": true})");
    EXPECT_EQ(saved(), newGame);
}

TEST_F(SaveRecord, WhatIsNoRecordIsKeptAsideAndANewGameStarts) {
    const std::string texts[]{"",     kVeteran.dump().substr(0, 500), "\x89PNG\r\n\xFF",        "[1, 2]",
                              "null", R"({"TOTALCOIN": 5})",          std::string(100'000, '[')};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 20));
        launchWith(text);
        expectNewGame();
        EXPECT_THAT(records.setAsideTexts, testing::ElementsAre(text));
        enter(SceneId::Title);
    }
}

TEST_F(SaveRecord, AClearedRecordIsANewGameAndNoDamage) {
    launchWith(kVeteran.dump());
    Game::localcache->clearData();
    launch();
    expectNewGame();
    EXPECT_TRUE(records.setAsideTexts.empty());
}

TEST_F(SaveRecord, RewardsDoNotOverflowAHugeBalance) {
    services.video.supported = true;
    launchWith(R"({"created": true, "TOTALCOIN": 2147483600})");
    ++calendar.date.year;
    GameDB.PLAYINTRODONE = true;
    enter(SceneId::Title);
    tap("dailylogin_idle");
    step(300);
    EXPECT_EQ(saved()["TOTALCOIN"], 2147483647);

    services.video.notify({true, "AdFinished"});
    EXPECT_EQ(saved()["TOTALCOIN"], 2147483647);
}

} // namespace
} // namespace test
