/*
 * Tests the record store on real folders, where the record "save" lives in save.json and damaged
 * ones beside it as save.json.damaged-N. What would harm the test process, such as a file size
 * limit, a change of user or a kill, happens in a child process, made by fork or by a death test.
 * The child reports through its exit code and its error output, and the parent then checks the
 * files that are left. Folder and file modes stand in for the ways in which a user's folder can
 * refuse access.
 */
#include <csignal>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/FileRecordStore.h"
#include "support/SavedFiles.h"
#include "support/TemporaryFolder.h"

namespace platform {
namespace {

// The store owns the folder for the whole test, so a second store on it is refused. The folder is
// declared first because the store needs it when made, and it must outlive the store.
class RecordFile : public testing::Test {
protected:
    test::TemporaryFolder folder;
    FileRecordStore store{folder.path()};
};

namespace fs = std::filesystem;
using test::filesIn;

// Reads the file past the store, so that a check does not depend on the code it tests. A file that
// cannot be opened gives an empty string.
std::string contentsOf(const fs::path& file) {
    return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

TEST_F(RecordFile, DamagedRecordsAreKeptSideBySide) {
    EXPECT_EQ(store.read("save"), std::nullopt);
    for (const char* garbage : {"first", "second"}) {
        // Setting aside the first text must have freed the name: the second is written to the same
        // file, and both must turn up at the end.
        folder.write("save.json", garbage);
        store.setAside("save");
    }
    ASSERT_TRUE(store.write("save", "new"));

    std::set<std::string> texts;
    for (const std::string& name : filesIn(folder.path())) texts.insert(contentsOf(folder.path() / name));
    EXPECT_EQ(texts, (std::set<std::string>{"first", "second", "new"}));
    EXPECT_EQ(store.read("save"), "new");
}

TEST_F(RecordFile, AWriteThatRunsOutOfRoomSaysSoAndLeavesTheOldRecord) {
    store.write("save", "old");
    const auto writeOnAFullDisk = [&] {
        // A file may grow to 1000 bytes in the child, which stands in for a full disk. Unless
        // SIGXFSZ is ignored, passing the limit would kill the process instead of making the write
        // fail.
        const rlimit small{1000, 1000};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
        // The result is the exit code, so the 0 expected below means that write returned false.
        _exit(store.write("save", std::string(5000, 'x')));
    };
    EXPECT_EXIT(writeOnAFullDisk(), testing::ExitedWithCode(0), "cannot save");
    EXPECT_EQ(store.read("save"), "old");
}

TEST_F(RecordFile, KillingTheProcessWhileItSavesAlwaysLeavesAWholeRecord) {
    // The two versions differ in length and in letter, so a part of one or a mix of both equals
    // neither.
    const std::string versions[] = {std::string(200'000, 'a'), std::string(100'000, 'b')};
    store.write("save", versions[0]);

    std::set<std::string> survivors;
    // Runs at least 100 rounds, and goes on until each version has been left behind once;
    // otherwise a store whose later writes never took effect would pass.
    for (int round = 0; round < 100 || survivors.size() < 2; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // Endless in the child and skipped in the parent, where saver is not 0. Starting at the
        // round number changes which version is written first.
        for (int turn = round; saver == 0; ++turn) store.write("save", versions[turn % 2]);
        // The wait grows from 0 to 19.8 ms over the first 100 rounds, so that the kill falls at
        // different points of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(200 * round));
        kill(saver, SIGKILL);
        // The record is read after the child is gone, so nothing can still change it.
        waitpid(saver, nullptr, 0);

        const std::string left = store.read("save").value_or("");
        ASSERT_TRUE(left == versions[0] || left == versions[1]) << left.size() << " bytes in round " << round;
        survivors.insert(left);
    }
}

TEST_F(RecordFile, OneProcessAtATimeOwnsTheFolderAndAKilledOneLetsGo) {
    // Opens a store and closes it at once, so a success leaves the folder free again.
    const auto open = [](const test::TemporaryFolder& where) { FileRecordStore another(where.path()); };
    EXPECT_THAT([&] { open(folder); }, testing::ThrowsMessage<std::runtime_error>(
                                           testing::HasSubstr("the game is already running")));

    const test::TemporaryFolder shared;
    // The child sends a byte once it holds the folder. Without that, the parent could open the
    // folder first and the child would be the one refused.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t owner = fork();
    ASSERT_GE(owner, 0);
    if (owner == 0) {
        const FileRecordStore owned(shared.path());
        // Waits in pause, still owning the folder, until it is killed; being killed, it runs no
        // destructor that could release the lock.
        _exit(write(ready[1], "!", 1) == 1 ? pause() : 1);
    }
    char signal = 0;
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    EXPECT_THROW(open(shared), std::runtime_error);

    kill(owner, SIGKILL);
    // The system drops the lock as the process ends, which may be after kill has returned, so the
    // end is awaited first.
    waitpid(owner, nullptr, 0);
    EXPECT_NO_THROW(open(shared));
    close(ready[0]);
    close(ready[1]);
}

/// Ends the process with whether `body` held, after it ran as a user who cannot pass over permissions as root
/// does; `folder` and all in it become that user's. For a death test, whose child it ends.
[[noreturn]] void asNormalUser(const fs::path& folder, const std::function<bool()>& body) {
    // Root is let through whatever the mode, so the tests of modes would prove nothing as root.
    // Any other user runs the body as it is.
    if (geteuid() == 0) {
        constexpr uid_t kNobody = 65534;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            if (lchown(entry.path().c_str(), kNobody, kNobody) != 0) _exit(2);
        }
        // The group goes first: after setuid the process may no longer change it. Code 2 tells a
        // failed preparation from a body that returned false, which gives 1.
        if (lchown(folder.c_str(), kNobody, kNobody) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)
            _exit(2);
    }
    // _exit runs no destructors, so the child leaves alone the temporary folders whose objects it
    // shares with the parent.
    _exit(body() ? 0 : 1);
}

TEST_F(RecordFile, TheSameDamageIsKeptOnceAndOnlyTheFiveNewestAreKept) {
    // setAside moves the record away and keepCopy leaves it in place. The text equals that of
    // damaged-1 from the second call on, so no further number is used.
    for (int i = 0; i < 3; ++i) {
        folder.write("save.json", "same");
        store.setAside("save");
        folder.write("save.json", "same");
        store.keepCopy("save");
    }
    EXPECT_EQ(filesIn(folder.path()), (std::set<std::string>{"save.json", "save.json.damaged-1"}));

    // The numbers go on from the highest one kept, so "damage 2" becomes damaged-2. With 11 the
    // newest, 7 to 11 remain, and the last setAside leaves no save.json.
    for (int i = 2; i <= 11; ++i) {
        folder.write("save.json", fmt::format("damage {}", i));
        store.setAside("save");
    }
    std::set<std::string> expected;
    for (int i = 7; i <= 11; ++i) {
        expected.insert(fmt::format("save.json.damaged-{}", i));
        EXPECT_EQ(contentsOf(folder.path() / fmt::format("save.json.damaged-{}", i)),
                  fmt::format("damage {}", i));
    }
    EXPECT_EQ(filesIn(folder.path()), expected);
}

TEST_F(RecordFile, ADamagedRecordNumberedBeyondAnyThatTheGameKeepsIsLeftAlone) {
    // The number is the largest of a signed 64-bit integer, so counting on from it would overflow.
    // The store must number from 1 instead and leave this file untouched.
    const std::string handMade = "save.json.damaged-9223372036854775807";
    folder.write(handMade, "mine");
    folder.write("save.json", "damage");
    store.setAside("save");
    EXPECT_EQ(filesIn(folder.path()), (std::set<std::string>{handMade, "save.json.damaged-1"}));
    EXPECT_EQ(contentsOf(folder.path() / handMade), "mine");
}

TEST_F(RecordFile, ACopyThatRunsOutOfRoomIsRemovedAgain) {
    folder.write("save.json", std::string(5000, 'x'));
    const auto copyOnAFullDisk = [&] {
        const rlimit small{1000, 1000};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
        store.keepCopy("save");
        // Ends with 0 whatever keepCopy did: the message and the files left behind carry the
        // proof.
        _exit(0);
    };
    EXPECT_EXIT(copyOnAFullDisk(), testing::ExitedWithCode(0),
                "cannot keep a copy of [^\n]*save.json: File too large");
    EXPECT_EQ(filesIn(folder.path()), std::set<std::string>{"save.json"});
}

TEST_F(RecordFile, ARecordKeepsItsPermissions) {
    ASSERT_TRUE(store.write("save", "old"));
    // Modes 0600 and 0640: two of them, so that a mode fixed in the store could not pass for one
    // taken from the old file.
    for (const fs::perms mode : {fs::perms::owner_read | fs::perms::owner_write,
                                 fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read}) {
        fs::permissions(folder.path() / "save.json", mode);
        ASSERT_TRUE(store.write("save", "new"));
        EXPECT_EQ(fs::status(folder.path() / "save.json").permissions(), mode);
        store.keepCopy("save");
        EXPECT_EQ(fs::status(folder.path() / "save.json.damaged-1").permissions(), mode);
        // The next round keeps the same text again. Left here, this file would count as that copy
        // already and show the mode of the round before.
        fs::remove(folder.path() / "save.json.damaged-1");
    }
}

TEST(RecordFolder, OneProcessAtATimeOwnsAFolderThatItCannotListAndWithoutALockNothingIsWritten) {
    const test::TemporaryFolder unlisted;
    const fs::perms listed = fs::perms::owner_all;
    // Mode 0300: files in the folder can be made and opened by name, but their names cannot be
    // listed.
    const fs::perms writeAndSearch = fs::perms::owner_write | fs::perms::owner_exec;
    // Every copy takes the same lock, whatever the folder let it do when it started.
    for (const auto& modes : {std::pair{writeAndSearch, writeAndSearch}, std::pair{listed, writeAndSearch},
                              std::pair{writeAndSearch, listed}}) {
        const fs::perms first = modes.first;
        const fs::perms second = modes.second;
        SCOPED_TRACE(fmt::format("mode {:o}, then {:o}", static_cast<int>(first), static_cast<int>(second)));
        const auto twoCopies = [&] {
            fs::permissions(unlisted.path(), first);
            FileRecordStore running(unlisted.path());
            // The mode changes while the first store is open, so the two find the folder in
            // different states and must still meet at the same lock.
            fs::permissions(unlisted.path(), second);
            try {
                const FileRecordStore another(unlisted.path());
            } catch (const std::runtime_error& error) {
                fmt::print(stderr, "{}\n", error.what());
                // The refused copy must not have disturbed the first, which still has to be able
                // to save. The message is printed for the death test to match.
                return running.write("save", "kept");
            }
            return false;
        };
        EXPECT_EXIT(asNormalUser(unlisted.path(), twoCopies), testing::ExitedWithCode(0),
                    "the game is already running");
        EXPECT_EQ(contentsOf(unlisted.path() / "save.json"), "kept");
    }
    fs::permissions(unlisted.path(), writeAndSearch);

    // Its lock cannot be opened, and the folder cannot be.
    fs::permissions(unlisted.path() / ".lock", fs::perms::none);
    // Without the lock the record can still be read, but a write is refused, since another copy
    // might be writing too.
    const auto unlocked = [&] {
        FileRecordStore alone(unlisted.path());
        return alone.read("save") == "kept" && !alone.write("save", "new");
    };
    EXPECT_EXIT(
        asNormalUser(unlisted.path(), unlocked), testing::ExitedWithCode(0),
        "cannot lock [^\n]*/\\.lock against another copy of the game: Permission denied; progress will "
        "not be saved");
    EXPECT_EQ(contentsOf(unlisted.path() / "save.json"), "kept");

    // A pipe in the place of its lock does not hold it up.
    fs::remove(unlisted.path() / ".lock");
    ASSERT_EQ(mkfifo((unlisted.path() / ".lock").c_str(), 0600), 0);
    const auto started = [&] {
        // Opening a pipe can wait for its other end without limit. The alarm would then kill the
        // child, which fails the test instead of hanging it.
        alarm(10);
        const FileRecordStore store(unlisted.path());
        return true;
    };
    EXPECT_EXIT(asNormalUser(unlisted.path(), started), testing::ExitedWithCode(0), "");
}

TEST(RecordFolder, AFolderThatCannotBeListedKeepsNoCopyAndLeavesADamagedRecordWhereItIs) {
    const test::TemporaryFolder where;
    const auto damagedAgainAndAgain = [&] {
        {
            // Closed at the end of its block, so that the stores opened below can take the lock.
            // Of its seven damaged records, 3 to 7 are kept.
            FileRecordStore store(where.path());
            for (int i = 1; i <= 7; ++i) {
                std::ofstream(where.path() / "save.json") << "damage " << i;
                store.setAside("save");
            }
        }
        // Nothing shows there which numbers are taken: here the first is free and the next are not.
        fs::permissions(where.path(), fs::perms::owner_write | fs::perms::owner_exec);
        bool held = true;
        // Each way of keeping a damaged record gets a store of its own, so a refusal noted by the
        // first cannot explain that of the second.
        for (const auto keep : {&RecordStore::setAside, &RecordStore::keepCopy}) {
            FileRecordStore store(where.path());
            std::ofstream(where.path() / "save.json") << "damage 8";
            (store.*keep)("save");
            // The damage could not be kept elsewhere, so save.json is its sole copy and a write
            // over it must be refused.
            held = held && !store.write("save", "new");
        }
        return held;
    };
    // The pattern fixes the order and the end of the output: a message for the failed keeping,
    // then one for the refused write, for each of the two stores.
    EXPECT_EXIT(
        asNormalUser(where.path(), damagedAgainAndAgain), testing::ExitedWithCode(0),
        "save.json is damaged and cannot be moved aside: its folder cannot be listed: Permission denied\n"
        "[^\n]*cannot save [^\n]*save.json: [^\n]+\n"
        "[^\n]*cannot keep a copy of [^\n]*save.json: its folder cannot be listed: Permission denied\n"
        "[^\n]*cannot save [^\n]*save.json: [^\n]+\n$");
    // The folder has to be listable again before the parent looks into it.
    fs::permissions(where.path(), fs::perms::owner_all);
    std::set<std::string> expected{"save.json"};
    for (int i = 3; i <= 7; ++i) {
        const std::string kept = fmt::format("save.json.damaged-{}", i);
        expected.insert(kept);
        EXPECT_EQ(contentsOf(where.path() / kept), fmt::format("damage {}", i));
    }
    EXPECT_EQ(filesIn(where.path()), expected);
    EXPECT_EQ(contentsOf(where.path() / "save.json"), "damage 8");
}

TEST(RecordFolder, WhatTheUserMayNotReadIsLeftAsItIsAndNeverWrittenOver) {
    for (const bool wholeFolder : {false, true}) {
        SCOPED_TRACE(wholeFolder ? "a folder of mode 000" : "a record of mode 000");
        const test::TemporaryFolder where;
        where.write("save.json", "progress");
        fs::permissions(wholeFolder ? where.path() : where.path() / "save.json", fs::perms::none);
        const auto readAndSave = [&] {
            FileRecordStore store(where.path());
            // An unreadable record reads as none, just like a missing one. The store has to tell
            // them apart itself, or the caller's next save would replace progress that is still
            // there.
            const bool unread = store.read("save") == std::nullopt;
            store.setAside("save");
            store.keepCopy("save");
            return unread && !store.write("save", "new");
        };
        EXPECT_EXIT(asNormalUser(where.path(), readAndSave), testing::ExitedWithCode(0),
                    "cannot read [^\n]*save.json: Permission denied; it is left as it is");
        fs::permissions(where.path(), fs::perms::owner_all);
        EXPECT_EQ(filesIn(where.path()), std::set<std::string>{"save.json"});
        // The record may still have mode 000, which would make it look empty to a parent that is
        // not root.
        fs::permissions(where.path() / "save.json", fs::perms::owner_read);
        EXPECT_EQ(contentsOf(where.path() / "save.json"), "progress");
    }
}

TEST(RecordFolder, OnlyTheLeftoversOfWritersThatAreGoneAreRemoved) {
    const test::TemporaryFolder own;
    const test::TemporaryFolder synced;
    synced.write("save.json", "synced");
    // The record is a link, so there are two folders to clear: that of the link and that of the
    // file it leads to.
    fs::create_symlink(synced.path() / "save.json", own.path() / "save.json");
    // The store's own temporary names have 16 hexadecimal digits before .tmp. The names in persons
    // have 4, 5 or 8 digits there, so they must not match.
    const std::string leftover = ".save.json.0123456789abcdef.tmp";
    const std::string copyLeftover = ".save.json.damaged-2.0123456789abcdef.tmp";
    const std::string writing = ".save.json.fedcba9876543210.tmp";
    // Somebody's own files, which no write of the game names so.
    const std::set<std::string> persons{"save.json.2024.tmp", "save.json.1231.tmp", "save.json.12345.tmp",
                                        "save.json.20241231.tmp"};
    for (const test::TemporaryFolder* where : {&own, &synced}) {
        for (const std::string& name : {leftover, copyLeftover, writing}) where->write(name, "part");
        for (const std::string& name : persons) where->write(name, "mine");
    }
    std::vector<int> writers;
    for (const test::TemporaryFolder* where : {&own, &synced}) {
        writers.push_back(open((where->path() / writing).c_str(), O_RDONLY | O_CLOEXEC));
        // The lock marks a file whose writer is still at work. It belongs to this opening of the
        // file, so the store finds it taken even within the same process. The descriptors stay
        // open until the checks are done.
        ASSERT_EQ(flock(writers.back(), LOCK_EX), 0);
    }

    FileRecordStore store(own.path());
    EXPECT_EQ(store.read("save"), "synced");
    // Gone from both folders are the two leftovers that nobody holds locked, one of a record and
    // one of a damaged copy.
    std::set<std::string> left = persons;
    left.insert({"save.json", writing});
    EXPECT_EQ(filesIn(own.path()), left);
    EXPECT_EQ(filesIn(synced.path()), left);
    for (const int writer : writers) close(writer);
}

TEST(RecordFolder, TwoFoldersThatLinkTheSameRecordDoNotSpoilEachOthersWrites) {
    const test::TemporaryFolder synced;
    const test::TemporaryFolder first;
    const test::TemporaryFolder second;
    synced.write("save.json", "synced");
    for (const test::TemporaryFolder* where : {&first, &second})
        fs::create_symlink(synced.path() / "save.json", where->path() / "save.json");

    // Each folder has its own lock, so both stores may be open at once though they share one
    // record. The child writes through the first while the parent keeps opening the second, whose
    // clearing of leftovers must not take the file that the child is just writing.
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        FileRecordStore store(first.path());
        for (int i = 0; i < 300; ++i) {
            if (!store.write("save", std::string(20'000, static_cast<char>('a' + i % 26)))) _exit(1);
        }
        _exit(0);
    }
    // Filled in once waitpid reports the child's end; until then WNOHANG makes it return 0, and
    // the parent opens and reads once more.
    int status = 0;
    while (waitpid(writer, &status, WNOHANG) == 0) FileRecordStore(second.path()).read("save");
    // An exit code means something only if the child ended by itself, so that is asked first.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write of the first folder failed";
}

} // namespace
} // namespace platform
