/*
 * Checks how the saved game loads, repairs and writes its record, at two levels. SaveRecord runs
 * the game through its driver over a record store held in memory, while SaveFile puts a LocalCache
 * on a FileRecordStore in a temporary folder and looks at the real files and at stderr. Most tests
 * damage kVeteran, load the result into the global GameDB, save again and compare the whole
 * record, so a repair that touches a neighbouring key fails too. GameDB outlives each launch or
 * open(), so a test must load before it reads.
 */
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "game/Game.h"
#include "game/database/GameDB.h"
#include "platform/FileRecordStore.h"
#include "support/GameDriver.h"
#include "support/SavedFiles.h"
#include "support/TemporaryFolder.h"

namespace test {
namespace {

using namespace game;
using nlohmann::json;
using testing::HasSubstr;
namespace fs = std::filesystem;

// Holds 43 values plus the created marker, 44 keys in all, each valid, so a load and a save must
// give it back unchanged. Its numbers mostly differ from one another and from those of a new game,
// so that swapped or reset keys show. The day is written 3.0 on purpose: a whole number in
// floating form has to load, and the JSON library compares 3.0 and 3 as equal.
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

// The calendar, services, audio and records come from the driver, so these tests see the record
// just as the game stores it, without a disk.
class SaveRecord : public testing::Test, protected GameDriver {
protected:
    // Replacing the whole store also clears its count of writes and the texts set aside, so a loop
    // over cases never sees what an earlier case left. The text must be in place before launch(),
    // which is what loads it.
    void launchWith(const std::string& text) {
        records = {};
        records.texts["Brakko_saves"] = text;
        launch();
    }

    // Goes through the game's own save, then parses the stored text; at() throws if the save wrote
    // nothing.
    json saved() {
        saveToLocalcache();
        return json::parse(records.texts.at("Brakko_saves"));
    }

    // Compares only the SavedProgress base of GameDB, because the rest of it is state of the run.
    // A new game carries today's date, so the fresh copy needs that date before the two can be
    // equal.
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
    // Launching and reaching the title must not write, or a player who only looks in would already
    // own a record.
    EXPECT_EQ(records.writes, 0);

    const json record = saved();
    // The 43 values and the marker: a key that is added or forgotten changes this number.
    EXPECT_EQ(record.size(), 44U);
    EXPECT_EQ(record["HERO_ACTIVE"], "Zu_Default");
    EXPECT_EQ(record["STAGE_1_LOCKED"], false);
    EXPECT_EQ(record["STAGE_2_LOCKED"], true);
}

// The fields are checked as well as the saved text, since a load and a save that both mixed up the
// same two keys would still round-trip.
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

// Each case damages one key of kVeteran and states the one change expected in the next save. For
// example, HERO_KA_LEVEL 99 is out of range and comes back as 0, while the other levels stay 1 and
// 10.
TEST_F(SaveRecord, ABadKeyTakesItsNewGameValueAndNothingElseIsLost) {
    // The three parts of the date stand or fall together: a day of 0, a month of 12 (months count
    // from 0) or a missing year replaces all three with the calendar's date.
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
        // A null in the patch removes the key, which is how the missing keys are made. No repair
        // may hold a null, or the expected record would lose its key as well.
        stored.merge_patch(damage);
        expected.merge_patch(repair);

        launchWith(stored.dump());
        EXPECT_EQ(saved(), expected);
        // A repaired record must also carry the game as far as the title, not just survive the
        // load.
        enter(SceneId::Title);
    }
}

// The new game is saved first and kept in a local, because launchWith() throws away the store it
// came from.
TEST_F(SaveRecord, TheMarkerAloneUnlocksNothing) {
    launch();
    const json newGame = saved();
    launchWith(R"({"created": true})");
    EXPECT_EQ(saved(), newGame);
}

// Covers text that is cut off, binary, of the wrong JSON type, or an object without the marker:
// {"TOTALCOIN": 5} parses well, yet its 5 must not reach the new game. The long run of brackets
// would exhaust the stack of a parser that calls itself for each level.
TEST_F(SaveRecord, WhatIsNoRecordIsKeptAsideAndANewGameStarts) {
    const std::string texts[]{"",     kVeteran.dump().substr(0, 500), "\x89PNG\r\n\xFF",        "[1, 2]",
                              "null", R"({"TOTALCOIN": 5})",          std::string(100'000, '[')};
    for (const std::string& text : texts) {
        // Only the start is traced, as one of the texts is 100,000 characters long.
        SCOPED_TRACE(text.substr(0, 20));
        launchWith(text);
        expectNewGame();
        // The text is kept byte for byte and exactly once, so a player's damaged record can still
        // be recovered by hand.
        EXPECT_THAT(records.setAsideTexts, testing::ElementsAre(text));
        enter(SceneId::Title);
    }
}

TEST_F(SaveRecord, AClearedRecordIsANewGameAndNoDamage) {
    launchWith(kVeteran.dump());
    Game::localcache->clearData();
    // Plain launch() and not launchWith(), because the store has to stay as clearData() left it.
    launch();
    expectNewGame();
    EXPECT_TRUE(records.setAsideTexts.empty());
}

TEST_F(SaveRecord, RewardsDoNotOverflowAHugeBalance) {
    services.video.supported = true;
    // The balance leaves room for only 47 more chips, less than either reward below, so both
    // additions have to stop at the largest 32-bit signed value.
    launchWith(R"({"created": true, "TOTALCOIN": 2147483600})");
    // A later day makes the chest due. The intro is marked as done after the launch, so that the
    // title opens straight on the chest.
    ++calendar.date.year;
    GameDB.PLAYINTRODONE = true;
    enter(SceneId::Title);
    tap("dailylogin_idle");
    // Gives the chest time to open and pay; the chips do not come with the tap.
    step(300);
    EXPECT_EQ(saved()["TOTALCOIN"], 2147483647);

    // The second reward meets a balance already at the limit, where even one chip more would wrap
    // to a negative number.
    services.video.notify({true, "AdFinished"});
    EXPECT_EQ(saved()["TOTALCOIN"], 2147483647);
}

// Reads the bytes untranslated. A file that cannot be opened gives an empty string rather than an
// error, so a comparison with the expected text is what reveals a missing file.
std::string contentsOf(const fs::path& file) {
    return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

/// The record in a folder of its own, as the desktop keeps it.
class SaveFile : public testing::Test {
protected:
    /// Opens the record as the program does at its start, after the store before has let go of the folder.
    void open() {
        // The cache goes before the store it was built on. Both are gone before the new store is
        // made, so that two stores never hold the folder at once.
        cache.reset();
        store.reset();
        // The capture starts before the store exists, so that what the store says while opening is
        // included along with what the cache says while loading.
        testing::internal::CaptureStderr();
        store.emplace(folder.path());
        cache.emplace(*store, calendar);
        cache->initialize();
        told = testing::internal::GetCapturedStderr();
    }

    fs::path record() const { return folder.path() / "Brakko_saves.json"; }
    // The number 1 is right only while no earlier copy is left, which is why the loops below
    // remove this file after each case.
    fs::path firstAside() const { return folder.path() / "Brakko_saves.json.damaged-1"; }

    // Reads the file back from the disk instead of asking the cache, so it also proves that the
    // flush got there.
    json saved() {
        cache->flushData();
        return json::parse(contentsOf(record()));
    }

    void expectNewGame() const {
        SavedProgress fresh;
        fresh.setDate(calendar.date);
        EXPECT_TRUE(static_cast<SavedProgress&>(GameDB) == fresh);
    }

    // Members are destroyed in reverse order, so the cache and the store are gone before the
    // folder is deleted. Keep the folder first.
    test::TemporaryFolder folder;
    FakeCalendar calendar;
    std::optional<platform::FileRecordStore> store;
    std::optional<LocalCache> cache;
    /// What the last open() said on stderr.
    std::string told;
};

// Each case puts something in the record's place that a plain read could not cope with: the link
// to /dev/zero never ends, and opening a pipe waits for a writer that never comes.
TEST_F(SaveFile, WhatIsNoSmallRegularFileIsSetAsideAtOnceAndANewGameStarts) {
    const auto linkToZeros = [&] { fs::create_symlink("/dev/zero", record()); };
    const auto pipe = [&] { ASSERT_EQ(mkfifo(record().c_str(), 0600), 0); };
    const auto folderInItsPlace = [&] { fs::create_directory(record()); };
    // It would load, were it not far larger than any record.
    const auto huge = [&] {
        // Trailing spaces are legal JSON, so nothing but the size can be the reason for refusing
        // this text.
        const std::string text = kVeteran.dump(2);
        folder.write(record().filename(), text + std::string(platform::FileRecordStore::kMostBytes, ' '));
    };
    for (const auto& [make, kind] : std::initializer_list<std::pair<std::function<void()>, fs::file_type>>{
             {linkToZeros, fs::file_type::symlink},
             {pipe, fs::file_type::fifo},
             {folderInItsPlace, fs::file_type::directory},
             {huge, fs::file_type::regular}}) {
        SCOPED_TRACE(static_cast<int>(kind));
        make();
        // A start that hangs or fills the memory ends the test.
        alarm(30);
        // The alarm's default action kills the whole process, so it must be cancelled as soon as
        // open() returns, or it would hit a later test.
        open();
        alarm(0);
        expectNewGame();
        EXPECT_THAT(told, HasSubstr(record().string()));
        // symlink_status() looks at the link itself. Following it would report the device behind
        // the link, and the test could not tell that the link was moved as it was.
        EXPECT_EQ(fs::symlink_status(record()).type(), fs::file_type::not_found);
        EXPECT_EQ(fs::symlink_status(firstAside()).type(), kind);
        // Handles the directory as well as the files, and removes a link without touching its
        // target.
        fs::remove_all(firstAside());
    }
}

// The names to be removed have a leading dot, the record's name, 16 hexadecimal digits and the
// ending .tmp. The four that must stay each miss part of that pattern, so a looser match would
// delete a player's own files.
TEST_F(SaveFile, LeftoversOfWritesCutShortAreRemovedWhenTheRecordIsOpened) {
    folder.write("Brakko_saves.json", kVeteran.dump(2));
    for (const char* left :
         {".Brakko_saves.json.0123456789abcdef.tmp", ".Brakko_saves.json.00000000000000ff.tmp"})
        folder.write(left, kVeteran.dump(2).substr(0, 100));
    for (const char* kept : {"Brakko_saves.json.damaged-1", "Brakko_saves.json.old.tmp",
                             "Brakko_saves.json.4242.tmp", "notes.json.5.tmp"})
        folder.write(kept, "kept");

    open();
    EXPECT_EQ(GameDB.TOTALCOIN, 123456);
    EXPECT_THAT(
        filesIn(folder.path()),
        testing::ElementsAre("Brakko_saves.json", "Brakko_saves.json.4242.tmp", "Brakko_saves.json.damaged-1",
                             "Brakko_saves.json.old.tmp", "notes.json.5.tmp"));
}

TEST_F(SaveFile, ARecordThatIsALinkStaysALinkThroughSavesAndDamage) {
    const test::TemporaryFolder synced;
    const fs::path linked = synced.path() / "save.json";
    synced.write("save.json", kVeteran.dump(2));
    // A relative link has to be resolved against the folder it lies in, not against the working
    // directory of the program.
    fs::create_symlink(fs::relative(linked, folder.path()), record());

    open();
    EXPECT_EQ(GameDB.TOTALCOIN, 123456);
    GameDB.TOTALCOIN = 5;
    EXPECT_EQ(saved()["TOTALCOIN"], 5);
    // Renaming a new file over the record's path would replace the link with a plain file and
    // leave the linked one with the old value; the write must go to the target instead.
    EXPECT_TRUE(fs::is_symlink(record()));
    EXPECT_EQ(json::parse(contentsOf(linked))["TOTALCOIN"], 5);

    // A damaged file is set aside where it is, and the next save goes through the link again.
    synced.write("save.json", "{ damaged");
    open();
    expectNewGame();
    // The copy lies beside the target and takes the target's name, save.json, not the name of the
    // link.
    EXPECT_EQ(contentsOf(synced.path() / "save.json.damaged-1"), "{ damaged");
    EXPECT_EQ(saved()["TOTALCOIN"], 0);
    EXPECT_TRUE(fs::is_symlink(record()));
    // The full listings also show that no temporary file stays behind on either side of the link.
    EXPECT_EQ(filesIn(synced.path()), (std::set<std::string>{"save.json", "save.json.damaged-1"}));
    EXPECT_EQ(filesIn(folder.path()), (std::set<std::string>{"Brakko_saves.json"}));
}

// The message quotes the value as it was stored and names what replaces it. For the month that is
// 2, from the calendar, and not a constant.
TEST_F(SaveFile, ABadValueIsNamedAndTheRecordIsCopiedAsItWasBeforeTheFirstSave) {
    const struct {
        // A null message marks a record that loads without complaint, for which no copy may be
        // made either.
        json damage;
        const char* said;
    } cases[]{
        {{{"TOTALCOIN", "Nobody"}}, R"(TOTALCOIN "Nobody" is not valid; it is reset to 0)"},
        {{{"TOTALCOIN", 1.5}}, "TOTALCOIN 1.5 is not valid; it is reset to 0"},
        {{{"TOTALCOIN", json::array({1})}}, "TOTALCOIN [1] is not valid; it is reset to 0"},
        {{{"TOTALCOIN", 1e29}}, "TOTALCOIN 1e+29 is not valid; it is reset to 0"},
        {{{"HERO_ACTIVE", "Vo_Dragon"}},
         R"(HERO_ACTIVE "Vo_Dragon" is not valid; it is reset to "Zu_Default")"},
        {{{"MONTHNOW", 12}}, "MONTHNOW 12 is not valid; it is reset to 2"},
        // Neither is damage: a day of 0 asks for today's date.
        {json::object(), nullptr},
        {{{"DATENOW", 0}}, nullptr},
    };
    for (const auto& [damage, said] : cases) {
        SCOPED_TRACE(damage.dump());
        json stored = kVeteran;
        stored.merge_patch(damage);
        const std::string text = stored.dump(2) + '\n';
        folder.write("Brakko_saves.json", text);

        open();
        if (said) {
            EXPECT_THAT(told, HasSubstr(said));
            // The copy has to exist right after the load, before any save, and match the file down
            // to its white space.
            EXPECT_EQ(contentsOf(firstAside()), text);
            // The save writes the repaired value over the record; the copy is compared once more
            // to show that this save left it alone.
            EXPECT_NE(saved(), stored);
            EXPECT_EQ(contentsOf(firstAside()), text);
        } else {
            EXPECT_EQ(told, "");
            EXPECT_FALSE(fs::exists(firstAside()));
        }
        // Removing a file that is not there is no error, so this serves both branches.
        fs::remove(firstAside());
    }
}

// Without a save the bad value is still in the file at every start. Ten opens therefore meet the
// same damage ten times, and must not pile up ten copies.
TEST_F(SaveFile, ABadValueOpenedAgainAndAgainBeforeAnySaveIsCopiedOnce) {
    json stored = kVeteran;
    stored["TOTALCOIN"] = "Nobody";
    folder.write("Brakko_saves.json", stored.dump(2));
    for (int i = 0; i < 10; ++i) open();
    EXPECT_EQ(filesIn(folder.path()),
              (std::set<std::string>{"Brakko_saves.json", "Brakko_saves.json.damaged-1"}));
}

// A record that fails to parse as a whole is read line by line, so one broken line costs one key.
// The cases break the parser in different ways: a stray letter, a number too large for a double,
// half a surrogate pair, a byte that is not UTF-8, and a wrong separator.
TEST_F(SaveFile, ALineThatNoLongerParsesLosesOnlyItsKey) {
    const std::string whole = kVeteran.dump(2) + '\n';
    const struct {
        std::string line;
        std::string damaged;
        // Null where no value is lost: when the marker's own line is broken, or the closing brace
        // is missing.
        const char* lost;
    } cases[]{
        {R"("TOTALCOIN": 123456)", "\"TOTALCOIN\": 12s456", "TOTALCOIN"},
        {R"("TOTALCOIN": 123456)", R"("TOTALCOIN": 1e400)", "TOTALCOIN"},
        {R"("HERO_ACTIVE": "Vo_Lion")", R"("HERO_ACTIVE": "Vo_\ud800")", "HERO_ACTIVE"},
        {R"("HERO_ACTIVE": "Vo_Lion")", "\"HERO_ACTIVE\": \"Vo_L\xFFon\"", "HERO_ACTIVE"},
        {R"("KILLCOUNT": 450)", R"("KILLCOUNT"; 450)", "KILLCOUNT"},
        {R"("created": true)", R"("created": trud)", nullptr},
        {"}\n", "", nullptr},
    };
    for (const auto& [line, damaged, lost] : cases) {
        SCOPED_TRACE(damaged);
        std::string text = whole;
        text.replace(text.find(line), line.size(), damaged);
        folder.write("Brakko_saves.json", text);

        open();
        EXPECT_EQ(contentsOf(firstAside()), text);
        // The stored date must survive the salvage, or a damaged file would earn a daily chest.
        EXPECT_FALSE(GameDB.gotDailyLogin);
        json expected = kVeteran;
        if (lost) {
            // The marker is not counted, hence 43 and not 44.
            EXPECT_THAT(told, HasSubstr(fmt::format("42 of the 43 saved values are kept; lost: {}\n", lost)));
            const json fresh{{"TOTALCOIN", 0}, {"HERO_ACTIVE", "Zu_Default"}, {"KILLCOUNT", 0}};
            expected[lost] = fresh.at(lost);
        } else {
            EXPECT_THAT(told, HasSubstr("43 of the 43 saved values are kept\n"));
        }
        EXPECT_EQ(saved(), expected);
        fs::remove(firstAside());
    }
}

// The brackets are balanced, so only the depth of 70,000 levels is wrong. Code that descends a
// level per call could run out of stack on it.
TEST_F(SaveFile, AValueNestedTooDeeplyLosesOnlyItsKeyAndIsNeverWalked) {
    std::string text = kVeteran.dump(2) + '\n';
    const std::string line = R"("TOTALCOIN": 123456)";
    text.replace(text.find(line), line.size(),
                 "\"TOTALCOIN\": " + std::string(70'000, '[') + std::string(70'000, ']'));
    folder.write("Brakko_saves.json", text);

    open();
    EXPECT_THAT(told, HasSubstr("42 of the 43 saved values are kept; lost: TOTALCOIN\n"));
    // The message must name the key without quoting its 140,000 characters.
    EXPECT_LT(told.size(), 1000U);
    EXPECT_EQ(contentsOf(firstAside()), text);
    json expected = kVeteran;
    expected["TOTALCOIN"] = 0;
    EXPECT_EQ(saved(), expected);
}

TEST_F(SaveFile, WhatALoadChangesOrDropsIsNamedInAWholeRecordAndInWhatIsSalvaged) {
    // Eleven unknown keys in all. Sorted by name, SECRET comes before the x keys, so five are
    // named (SECRET and the first four of the others) and the message counts the remaining 6.
    std::string unknownKeys = R"("SECRET": 1,)"
                              "\n";
    for (int i = 0; i < 10; ++i)
        unknownKeys += fmt::format(R"("{}{}": true,)"
                                   "\n",
                                   std::string(5000, 'x'), i);
    // Of more unknown keys than are named, the first by name are named, wherever their lines stand.
    std::string keysOutOfOrder;
    std::vector<std::string> firstByName;
    // Written from K7 down to K1, so naming keys in the order of their lines would pick the wrong
    // five.
    for (int i = 7; i >= 1; --i) keysOutOfOrder += fmt::format("\"K{}\": 0,\n", i);
    for (int i = 1; i <= 5; ++i)
        firstByName.push_back(
            fmt::format(R"(key "K{}" is not one of the game's; the next save drops it)", i));
    firstByName.emplace_back("record holds 2 more keys that are not the game's; the next save drops them");
    // The dump sorts keys by name, so the TOTALCOIN added after YEARNOW comes later than the
    // original one and is the last of the two. The locked costume falls back to the default of the
    // same hero, Ka, and not to that of a new game.
    const struct {
        std::string line;
        std::string replaced;
        std::vector<std::string> said;
        json changed;
    } cases[]{
        {R"("HERO_ACTIVE": "Vo_Lion")",
         R"("HERO_ACTIVE": "Ka_Guerilla")",
         {R"(HERO_ACTIVE "Ka_Guerilla" is not unlocked; it is reset to "Ka_Default")"},
         {{"HERO_ACTIVE", "Ka_Default"}}},
        // The last of the two counts, as the parser of a whole record has it.
        {R"("YEARNOW": 2024)",
         "\"YEARNOW\": 2024,\n\"TOTALCOIN\": 5",
         {"TOTALCOIN is given more than once; the last, 5, is used"},
         {{"TOTALCOIN", 5}}},
        {R"("YEARNOW": 2024)",
         "\"YEARNOW\": 2024,\n\"TOTALCOIN\": \"Nobody\"",
         {R"(TOTALCOIN is given more than once; the last, "Nobody", is used)"},
         {{"TOTALCOIN", 0}}},
        {"{\n",
         "{\n" + unknownKeys,
         {R"(key "SECRET" is not one of the game's; the next save drops it)",
          "record holds 6 more keys that are not the game's; the next save drops them"},
         json::object()},
        {"{\n", "{\n" + keysOutOfOrder, firstByName, json::object()},
    };
    for (const auto& [line, replaced, said, changed] : cases) {
        // The same messages and results are expected from both ways of reading, the parser of a
        // whole record and the line by line salvage.
        for (const bool whole : {true, false}) {
            SCOPED_TRACE(replaced.substr(0, 40) + (whole ? " in a whole record" : " in a salvaged record"));
            std::string text = kVeteran.dump(2) + '\n';
            text.replace(text.find(line), line.size(), replaced);
            // Breaks the marker's line, 15 characters long, which forces the salvage without
            // losing any of the 43 values.
            if (!whole) text.replace(text.find(R"("created": true)"), 15, R"("created": trud)");
            folder.write("Brakko_saves.json", text);

            open();
            for (const std::string& named : said)
                EXPECT_THAT(told, HasSubstr("brakko: the saved " + named + '\n'));
            // Four of the named keys are 5001 characters long, so this holds only if long names
            // are shortened.
            EXPECT_LT(told.size(), 2000U);
            EXPECT_EQ(contentsOf(firstAside()), text);
            json expected = kVeteran;
            expected.merge_patch(changed);
            EXPECT_EQ(saved(), expected);
            fs::remove(firstAside());
        }
    }
}

// These two lines parse on their own but hold values the game refuses, a negative count and a
// number for a flag. They must be counted with the lost ones: 43 less 2 leaves 41.
TEST_F(SaveFile, ASalvagedLineWithABadValueIsCountedLost) {
    std::string text = kVeteran.dump(2) + '\n';
    text.replace(text.find(R"("created": true)"), 15, R"("created": trud)");
    for (const auto& [line, bad] : {std::pair{R"("KILLCOUNT": 450)", R"("KILLCOUNT": -450)"},
                                    std::pair{R"("GAMECOMPLETED": true)", R"("GAMECOMPLETED": 1)"}})
        text.replace(text.find(line), std::string_view(line).size(), bad);
    folder.write("Brakko_saves.json", text);

    open();
    EXPECT_THAT(told, HasSubstr("41 of the 43 saved values are kept; lost: GAMECOMPLETED, KILLCOUNT\n"));
    json expected = kVeteran;
    expected.merge_patch({{"KILLCOUNT", 0}, {"GAMECOMPLETED", false}});
    EXPECT_EQ(saved(), expected);
}

} // namespace
} // namespace test
