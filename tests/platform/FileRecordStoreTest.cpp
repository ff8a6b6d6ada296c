#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/FileRecordStore.h"
#include "support/TemporaryFolder.h"

namespace platform {
namespace {

class RecordFile : public testing::Test {
protected:
    test::TemporaryFolder folder;
    FileRecordStore store{folder.path()};
};

TEST_F(RecordFile, DamagedRecordsAreKeptSideBySide) {
    EXPECT_EQ(store.read("save"), std::nullopt);
    for (const char* garbage : {"first", "second"}) {
        folder.write("save.json", garbage);
        store.setAside("save");
    }
    ASSERT_TRUE(store.write("save", "new"));

    std::set<std::string> texts;
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
        std::string text;
        std::ifstream(file.path()) >> text;
        texts.insert(text);
    }
    EXPECT_EQ(texts, (std::set<std::string>{"first", "second", "new"}));
    EXPECT_EQ(store.read("save"), "new");
}

TEST_F(RecordFile, AWriteThatRunsOutOfRoomSaysSoAndLeavesTheOldRecord) {
    store.write("save", "old");
    const auto writeOnAFullDisk = [&] {
        const rlimit small{1000, 1000};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
        _exit(store.write("save", std::string(5000, 'x')));
    };
    EXPECT_EXIT(writeOnAFullDisk(), testing::ExitedWithCode(0), "cannot save");
    EXPECT_EQ(store.read("save"), "old");
}

TEST_F(RecordFile, KillingTheProcessWhileItSavesAlwaysLeavesAWholeRecord) {
    const std::string versions[] = {std::string(200'000, 'a'), std::string(100'000, 'b')};
    store.write("save", versions[0]);

    std::set<std::string> survivors;
    for (int round = 0; round < 100 || survivors.size() < 2; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        for (int turn = round; saver == 0; ++turn) store.write("save", versions[turn % 2]);
        std::this_thread::sleep_for(std::chrono::microseconds(200 * round));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        const std::string left = store.read("save").value_or("");
        ASSERT_TRUE(left == versions[0] || left == versions[1]) << left.size() << " bytes in round " << round;
        survivors.insert(left);
    }
}

TEST_F(RecordFile, OneProcessAtATimeOwnsTheFolderAndAKilledOneLetsGo) {
    const auto open = [](const test::TemporaryFolder& where) { FileRecordStore another(where.path()); };
    EXPECT_THAT([&] { open(folder); }, testing::ThrowsMessage<std::runtime_error>(
                                           testing::HasSubstr("the game is already running")));

    const test::TemporaryFolder shared;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t owner = fork();
    ASSERT_GE(owner, 0);
    if (owner == 0) {
        const FileRecordStore owned(shared.path());
        _exit(write(ready[1], "!", 1) == 1 ? pause() : 1);
    }
    char signal = 0;
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    EXPECT_THROW(open(shared), std::runtime_error);

    kill(owner, SIGKILL);
    waitpid(owner, nullptr, 0);
    EXPECT_NO_THROW(open(shared));
    close(ready[0]);
    close(ready[1]);
}

} // namespace
} // namespace platform
