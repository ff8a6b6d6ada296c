#include <chrono>
#include <sstream>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <unistd.h>

#include "support/MousePlayer.h"

namespace test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kId = "com.lomaru.brakko";

std::string contentsOf(const fs::path& file) {
    return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

testing::AssertionResult holdsTheSame(const fs::path& file, const fs::path& original) {
    if (!fs::exists(file)) return testing::AssertionFailure() << file << " is missing";
    if (contentsOf(file) != contentsOf(original)) return testing::AssertionFailure() << file << " differs";
    return testing::AssertionSuccess();
}

/// A shell command, run to its end, and what it printed.
struct Command {
    explicit Command(const std::string& command) {
        const TemporaryFolder folder;
        code = Process(fmt::format("{} >'{}/out' 2>&1", command, folder.path().string())).exitCode();
        output = contentsOf(folder.path() / "out");
    }

    std::optional<int> code;
    std::string output;
};

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

/// The value of `key` in the desktop entry.
std::string entryValue(const fs::path& desktopFile, const std::string& key) {
    for (const std::string& line : linesOf(contentsOf(desktopFile))) {
        if (line.starts_with(key + "=")) return line.substr(key.size() + 1);
    }
    return "";
}

/// The package, unpacked into a folder that stands for the root of a Debian system.
class Package : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Command(fmt::format("dpkg-deb -x '{}' '{}'", BRAKKO_PACKAGE, root.string())).code, 0);
    }

    TemporaryFolder scratch;
    fs::path root = scratch.path() / "root";
    fs::path data = root / "usr/share/games/brakko";
    fs::path doc = root / "usr/share/doc/brakko";
};

TEST_F(Package, HoldsAllThatTheMovableFolderHoldsInTheUsualPlaces) {
    const fs::path folder = scratch.path() / "folder";
    ASSERT_EQ(
        Command(fmt::format("cmake --install '{}' --prefix '{}'", BRAKKO_ASSET_DIR, folder.string())).code,
        0);

    std::set<std::string> folders;
    int licences = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path relative = entry.path().lexically_relative(folder);
        if (entry.is_directory()) {
            folders.insert(relative);
            continue;
        }
        SCOPED_TRACE(relative.string());
        const std::string name = relative.filename();
        if (name == "brakko") {
            EXPECT_EQ(fs::status(root / "usr/games/brakko").permissions() & fs::perms::others_exec,
                      fs::perms::others_exec);
        } else if (name.starts_with("LICENSE-")) {
            ++licences;
            EXPECT_TRUE(holdsTheSame(doc / name, entry.path()));
        } else if (*relative.begin() == "fonts") {
            // The package's fonts are links into the font packages that it depends on.
            const fs::path link = data / relative;
            ASSERT_TRUE(fs::is_symlink(link));
            const fs::path target = (fs::path("/usr/share/games/brakko/fonts") / fs::read_symlink(link));
            EXPECT_TRUE(holdsTheSame(target.lexically_normal(), entry.path()));
        } else {
            EXPECT_TRUE(holdsTheSame(data / relative, entry.path()));
        }
    }
    EXPECT_THAT(folders, testing::IsSupersetOf({"fonts", "assets_sound", "assets_title", "assets_level"}));
    EXPECT_EQ(licences, 4);
    for (const std::string& sub : folders) EXPECT_TRUE(fs::is_directory(data / sub)) << sub;

    for (const char* file : {"copyright", "changelog.Debian.gz"}) EXPECT_TRUE(fs::exists(doc / file)) << file;
    EXPECT_TRUE(fs::exists(root / "usr/share/man/man6/brakko.6.gz"));
    EXPECT_TRUE(fs::exists(root / fmt::format("usr/share/applications/{}.desktop", kId)));
    EXPECT_TRUE(fs::exists(root / fmt::format("usr/share/metainfo/{}.metainfo.xml", kId)));
    for (const int pixels : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const fs::path icon = root / fmt::format("usr/share/icons/hicolor/{0}x{0}/apps/{1}.png", pixels, kId);
        EXPECT_THAT(Command(fmt::format("file '{}'", icon.string())).output,
                    testing::HasSubstr(fmt::format("PNG image data, {0} x {0}", pixels)));
    }
}

TEST_F(Package, DependsOnTheLibrariesThatTheProgramLinksAndOnItsFonts) {
    const Command depends(fmt::format("dpkg-deb --field '{}' Depends", BRAKKO_PACKAGE));
    ASSERT_EQ(depends.code, 0);
    for (const char* package : {"libsdl2-2.0-0", "libsdl2-mixer-2.0-0", "libsdl2-ttf-2.0-0", "libzstd1",
                                "libstdc++6", "fonts-play", "fonts-millimetre", "fonts-open-sans"}) {
        EXPECT_THAT(depends.output, testing::HasSubstr(package));
    }
    EXPECT_EQ(Command(fmt::format("dpkg-deb --field '{}' Recommends", BRAKKO_PACKAGE)).output,
              "xfonts-base\n");
}

TEST_F(Package, PassesTheChecksOfTheDesktopAndOfDebian) {
    const std::string desktop = (root / fmt::format("usr/share/applications/{}.desktop", kId)).string();
    const std::string metainfo = (root / fmt::format("usr/share/metainfo/{}.metainfo.xml", kId)).string();
    for (const std::string& check :
         {fmt::format("desktop-file-validate '{}'", desktop),
          fmt::format("appstreamcli validate --no-net --pedantic '{}'", metainfo)}) {
        const Command run(check);
        EXPECT_EQ(run.code, 0) << check << '\n' << run.output;
    }
    EXPECT_EQ(entryValue(desktop, "Categories"), "Game;ArcadeGame;");
    EXPECT_EQ(entryValue(desktop, "Icon"), kId);
    EXPECT_EQ(entryValue(desktop, "StartupWMClass"), kId);

    const Command lintian(fmt::format("lintian --fail-on error --display-info '{}'", BRAKKO_PACKAGE));
    EXPECT_EQ(lintian.code, 0) << lintian.output;
    // "I: brakko: spelling-error-in-binary occured occurred [usr/games/brakko]": the tag, and the word it is
    // about.
    std::multiset<std::string> tags;
    for (const std::string& line : linesOf(lintian.output)) {
        std::istringstream words(line);
        std::string kind;
        std::string package;
        std::string tag;
        if (!(words >> kind >> package >> tag) || package != "brakko:") continue;
        if (std::string rest; tag == "spelling-error-in-binary" && std::getline(words, rest)) tag += rest;
        tags.insert(tag);
    }
    EXPECT_THAT(tags,
                testing::UnorderedElementsAre(
                    // The package was never uploaded to Debian, so there is no bug that it closes.
                    "initial-upload-closes-no-bugs",
                    // The pictures and sounds are most of it, and one package holds them with the program.
                    "arch-dep-package-has-big-usr-share",
                    // The words of the sign-in message, as the game has always shown them.
                    testing::StartsWith("spelling-error-in-binary occured occurred"),
                    // A news line's burnt eyebrow.
                    testing::StartsWith("spelling-error-in-binary singed signed")))
        << lintian.output;
}

TEST_F(Package, TheProgramIsHardenedAsDebiansOwnPrograms) {
    const std::string program = (root / "usr/games/brakko").string();
    // What the program asks of the loader, and what it imports.
    const auto readelf = [&](const char* what) {
        const Command run(fmt::format("readelf --wide {} '{}'", what, program));
        EXPECT_EQ(run.code, 0) << run.output;
        return run.output;
    };
    // Loaded at a random address, and its relocations read-only once all are resolved at the start.
    EXPECT_THAT(readelf("--file-header"), testing::ContainsRegex("Type: +DYN \\(Position-Independent"));
    const std::string dynamic = readelf("--dynamic");
    EXPECT_THAT(dynamic, testing::ContainsRegex("\\(FLAGS\\) +BIND_NOW"));
    EXPECT_THAT(dynamic, testing::ContainsRegex("\\(FLAGS_1\\) +Flags: NOW PIE"));
    EXPECT_THAT(readelf("--program-headers"), testing::HasSubstr("GNU_RELRO"));
    // The stack guard, and the buffer functions that check their sizes.
    const std::string imported = readelf("--dyn-syms");
    EXPECT_THAT(imported, testing::HasSubstr(" __stack_chk_fail@"));
    EXPECT_THAT(imported, testing::ContainsRegex(" __[a-z]+_chk@"));
    // Stripped as Debian strips its programs.
    EXPECT_THAT(readelf("--section-headers"), testing::Not(testing::ContainsRegex("\\.comment|\\.symtab")));
}

TEST_F(Package, RunsFromWhereItIsUnpacked) {
    // The fonts of the system stand for the font packages that a real system would have installed.
    fs::create_symlink("/usr/share/fonts", root / "usr/share/fonts");
    const VirtualScreen screen;
    const MousePlayer player(screen);
    const std::string errors = (scratch.path() / "errors").string();
    Process game(fmt::format("env -i HOME='{}' DISPLAY={} SDL_AUDIODRIVER=dummy '{}' 2>'{}'",
                             scratch.path().string(), screen.name(), (root / "usr/games/brakko").string(),
                             errors));
    ASSERT_NO_THROW(player.goToMenu()) << contentsOf(errors);
    player.backToTitle();
    player.quit();
    EXPECT_EQ(game.exitCode(), 0) << contentsOf(errors);
}

/// Only one test at a time, in any build on this machine, may install the package.
class SystemLock {
public:
    SystemLock() : file_(open("/run/lock/brakko-package-test", O_CREAT | O_RDWR | O_CLOEXEC, 0644)) {
        if (file_ >= 0) flock(file_, LOCK_EX);
    }
    SystemLock(const SystemLock&) = delete;
    SystemLock& operator=(const SystemLock&) = delete;
    ~SystemLock() {
        if (file_ >= 0) close(file_);
    }

private:
    int file_;
};

/// dpkg gives up at once where another program that installs packages holds its lock, so this waits for that.
Command dpkg(const std::string& arguments) {
    for (int tries = 1;; ++tries) {
        Command run("dpkg " + arguments);
        if (run.code == 0 || tries == 120 || run.output.find("lock") == std::string::npos) return run;
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
}

bool isInstalled() {
    return Command("dpkg-query --show --showformat='${db:Status-Status}' brakko").output == "installed";
}

TEST(InstalledPackage, KeepsAGameRunningThroughAReinstallAndLeavesOnlyTheSaveWhenRemoved) {
    if (geteuid() != 0) GTEST_SKIP() << "installing a package needs root";
    const SystemLock lock;
    if (isInstalled()) GTEST_SKIP() << "brakko is installed on this system, and the test would remove it";

    // What the package would add to the system, as opposed to the folders that it shares.
    std::vector<std::string> added;
    for (std::string line :
         linesOf(Command(fmt::format("dpkg-deb --contents '{}'", BRAKKO_PACKAGE)).output)) {
        // "drwxr-xr-x root/root 0 2026-01-01 12:00 ./usr/share/ -> target": the path starts at " ./".
        line = line.substr(line.find(" ./") + 2);
        line = line.substr(0, line.find(" -> "));
        if (line.ends_with('/')) line.pop_back();
        if (!fs::exists(fs::symlink_status(line))) added.push_back(line);
    }
    ASSERT_THAT(added, testing::IsSupersetOf({"/usr/games/brakko", "/usr/share/games/brakko/assets_sound"}));

    struct Removal {
        ~Removal() { dpkg("--purge brakko"); }
    } removal;
    const std::string install = fmt::format("--install '{}'", BRAKKO_PACKAGE);
    const Command installed = dpkg(install);
    ASSERT_EQ(installed.code, 0) << installed.output;

    // Started as the application menu starts it, with the search path that Debian gives a user's shell.
    const std::string command = entryValue(fmt::format("/usr/share/applications/{}.desktop", kId), "Exec");
    ASSERT_EQ(command, "brakko");
    const TemporaryFolder home;
    const VirtualScreen screen;
    const MousePlayer player(screen);
    const std::string errors = (home.path() / "errors").string();
    Process game(
        fmt::format("env -i HOME='{0}' PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games "
                    "DISPLAY={1} SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='{0}/sound.raw' {2} 2>'{3}'",
                    home.path().string(), screen.name(), command, errors));
    ASSERT_NO_THROW(player.goToMenu()) << contentsOf(errors);
    // Docks and task bars group the window with its launcher by the window's class.
    const std::string startupClass =
        entryValue(fmt::format("/usr/share/applications/{}.desktop", kId), "StartupWMClass");
    EXPECT_EQ(Command(fmt::format("xprop -display {} -name Brakko WM_CLASS", screen.name())).output,
              fmt::format("WM_CLASS(STRING) = \"{0}\", \"{0}\"\n", startupClass));

    // The running game has the sound files mapped, and the level's pictures are yet to be read.
    const Command reinstalled = dpkg(install);
    ASSERT_EQ(reinstalled.code, 0) << reinstalled.output;
    ASSERT_NO_THROW({
        player.startEscape();
        player.pause();
        player.giveUp();
        player.backToTitle();
        player.quit();
    }) << (game.running() ? "" : "the game has ended\n")
       << contentsOf(errors);
    EXPECT_EQ(game.exitCode(), 0) << contentsOf(errors);

    const Command purged = dpkg("--purge brakko");
    ASSERT_EQ(purged.code, 0) << purged.output;
    EXPECT_FALSE(isInstalled());
    for (const std::string& file : added)
        EXPECT_FALSE(fs::exists(fs::symlink_status(file))) << file << " is left";
    EXPECT_TRUE(fs::exists(home.path() / ".local/share/Lomaru/Brakko/Brakko_saves.json"));
}

} // namespace
} // namespace test
