#include <csignal>
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "game/Game.h"
#include "game/database/GameDB.h"
#include "support/GameDriver.h"
#include "support/MousePlayer.h"

namespace test {
namespace {

namespace fs = std::filesystem;

std::string contentsOf(const fs::path& file) {
    return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

/// The dialog in which the program says why it ends, found on the screen once it shows there.
class ErrorDialog {
public:
    explicit ErrorDialog(const VirtualScreen& screen) : screen_(screen) {
        // SDL's dialog has a title in UTF-8, which xdotool's search does not read, so its type finds it.
        folder_.write("find", fmt::format(R"(export DISPLAY={}
for try in $(seq 600); do
    for window in $(xwininfo -root -children | awk '/^ +0x/ {{ print $1 }}'); do
        if xprop -id $window _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG &&
            xwininfo -id $window | grep -q IsViewable; then
            echo $window
            xprop -id $window _NET_WM_NAME | sed 's/^[^"]*"//; s/"$//'
            exit
        fi
    done
    sleep 0.1
done)",
                                          screen.name()));
        Process(fmt::format("sh '{0}/find' >'{0}/found'", folder_.path().string())).exitCode();
        std::ifstream found(folder_.path() / "found");
        std::getline(found, window_);
        std::getline(found, title_);
    }

    bool shown() const { return !window_.empty(); }
    const std::string& title() const { return title_; }

    /// As the player would, with Return.
    void close() const {
        Process(
            fmt::format("env DISPLAY={} xdotool windowfocus --sync {} key Return", screen_.name(), window_))
            .exitCode();
    }

private:
    const VirtualScreen& screen_;
    TemporaryFolder folder_;
    std::string window_;
    std::string title_;
};

/// The real program, installed, moved to another folder and run with a home folder of its own.
class Program : public testing::Test {
protected:
    void SetUp() override {
        const fs::path prefix = home.path() / "installed";
        ASSERT_EQ(Process(fmt::format("cmake --install '{}' --prefix '{}' >/dev/null", BRAKKO_ASSET_DIR,
                                      prefix.string()))
                      .exitCode(),
                  0);
        fs::rename(prefix, folder);
    }

    /// What it says on stderr goes to the file `errorsFile` in the home folder.
    Process launch(const std::string& environment, const std::string& errorsFile = "errors") const {
        return Process(fmt::format("{} 2>'{}/{}'", command(environment), home.path().string(), errorsFile));
    }

    /// With stderr on a terminal of its own, whose output goes to the file `errorsFile` in the home folder.
    Process launchInTerminal(const std::string& environment, const std::string& errorsFile) const {
        return Process(fmt::format("script -qec \"{}\" /dev/null </dev/null >'{}/{}'", command(environment),
                                   home.path().string(), errorsFile));
    }

    std::string command(const std::string& environment) const {
        return fmt::format("env -i HOME='{}' {} '{}/brakko'", home.path().string(), environment,
                           folder.string());
    }

    std::string errors(const std::string& errorsFile = "errors") const {
        return contentsOf(home.path() / errorsFile);
    }

    void playFromLaunchIntoAnEscapeAndBack(const std::string& audio) const {
        const VirtualScreen screen;
        const MousePlayer player(screen);

        Process game = launch(fmt::format("DISPLAY={} {}", screen.name(), audio));
        ASSERT_NO_THROW(player.goToMenu()) << errors();
        player.startEscape();
        player.pause();
        player.giveUp();
        player.backToTitle();
        player.quit();

        EXPECT_EQ(game.exitCode(), 0) << errors();
        const auto record =
            nlohmann::json::parse(contentsOf(home.path() / ".local/share/Lomaru/Brakko/Brakko_saves.json"));
        EXPECT_GT(record.at("TOTALCOIN"), 0) << "the chest's chips were not saved";
    }

    TemporaryFolder home;
    fs::path folder = home.path() / "moved elsewhere";
};

TEST_F(Program, IsPlayedWithTheMouseAndMakesSound) {
    const fs::path recording = home.path() / "sound.raw";
    playFromLaunchIntoAnEscapeAndBack(
        fmt::format("SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='{}'", recording.string()));
    EXPECT_NE(contentsOf(recording).find_first_not_of('\0'), std::string::npos);
}

TEST_F(Program, IsPlayedWithTheMouseWithoutAnAudioDevice) {
    playFromLaunchIntoAnEscapeAndBack("SDL_AUDIODRIVER=none");
}

TEST_F(Program, WithoutADisplaySaysSoInOneLine) {
    EXPECT_EQ(launch("").exitCode(), 1);
    EXPECT_THAT(errors(), testing::MatchesRegex("brakko: cannot open a window[^\n]*\n"));
}

TEST_F(Program, NamesAMissingOrDamagedAssetAndEnds) {
    const VirtualScreen screen;
    const auto expectNamed = [&](const std::string& asset) {
        Process game = launch("SDL_AUDIODRIVER=dummy DISPLAY=" + screen.name());
        const ErrorDialog dialog(screen);
        EXPECT_TRUE(dialog.shown()) << asset;
        dialog.close();
        EXPECT_EQ(game.exitCode(), 1);
        EXPECT_THAT(errors(), testing::HasSubstr(asset));
    };

    // Each is noticed earlier than the one before, so the damage can be left in place.
    std::fstream(folder / "assets_title/page0.tga.zst").seekp(5000).put('x').put('y');
    expectNamed("assets_title/page0.tga.zst");
    fs::remove_all(folder / "assets_title");
    expectNamed("assets_title");
    for (const char* file :
         {"assets_intro/page0.tga.zst", "assets_sound/bgm_combotime.wav", "fonts/Play-Bold.ttf"}) {
        fs::resize_file(folder / file, fs::file_size(folder / file) / 2);
        expectNamed(file);
    }

    // Started from a terminal, it has been read there, and ends at once.
    Process fromTerminal =
        launchInTerminal("SDL_AUDIODRIVER=dummy DISPLAY=" + screen.name(), "terminal errors");
    EXPECT_EQ(fromTerminal.exitCode(), 1);
    EXPECT_THAT(errors("terminal errors"), testing::HasSubstr("fonts/Play-Bold.ttf"));
}

TEST_F(Program, NamesAMissingFileByItsPath) {
    const VirtualScreen screen;
    // Each is noticed earlier than the one before.
    for (const char* file : {"assets_sound/bgm_combotime.wav", "assets_loading/index.json"}) {
        fs::remove(folder / file);
        Process game = launch("SDL_AUDIODRIVER=dummy DISPLAY=" + screen.name());
        const ErrorDialog dialog(screen);
        ASSERT_TRUE(dialog.shown()) << file;
        dialog.close();
        EXPECT_EQ(game.exitCode(), 1);
        EXPECT_THAT(errors(), testing::HasSubstr(
                                  fmt::format("cannot load {}: it is missing", (folder / file).string())));
    }
}

TEST_F(Program, ASecondCopySaysThatTheGameIsRunningAndEnds) {
    const VirtualScreen screen;
    const MousePlayer player(screen);
    const std::string display = "SDL_AUDIODRIVER=dummy DISPLAY=" + screen.name();
    {
        Process first = launch(display);
        ASSERT_NO_THROW(player.goToMenu()) << errors();
        Process second = launch(display, "second errors");
        // Started from the menu it has no terminal, so it says so in a dialog too, and waits for the player.
        const ErrorDialog dialog(screen);
        ASSERT_TRUE(dialog.shown());
        EXPECT_EQ(dialog.title(), "Brakko");
        EXPECT_TRUE(second.running());
        EXPECT_THAT(errors("second errors"),
                    testing::MatchesRegex("brakko: the game is already running[^\n]*\n"));
        dialog.close();
        EXPECT_EQ(second.exitCode(), 1);

        // Started from a terminal, it has been read there, and ends at once.
        Process fromTerminal = launchInTerminal(display, "terminal errors");
        EXPECT_EQ(fromTerminal.exitCode(), 1);
        EXPECT_THAT(errors("terminal errors"), testing::HasSubstr("brakko: the game is already running"));
        EXPECT_TRUE(first.running());
        kill(first.id(), SIGKILL);
    }

    // The lock ends with the copy that held it, however it ended.
    Process third = launch(display);
    ASSERT_NO_THROW(player.goToMenu()) << errors();
    player.quit();
    EXPECT_EQ(third.exitCode(), 0) << errors();
}

TEST_F(Program, ShowsThePausePageWhileAnotherWindowHasTheFocus) {
    const VirtualScreen screen;
    const MousePlayer player(screen);
    Process game = launch("SDL_AUDIODRIVER=dummy DISPLAY=" + screen.name());
    ASSERT_NO_THROW(player.goToMenu()) << errors();
    player.startEscape();
    // Once the pause page has closed again, the stage runs at once, without a countdown.
    player.pause();
    player.resume();

    // Small and in a corner, the other program's window hides nothing of the pause page that is looked for,
    // and as it stays, no part of the game's window is uncovered and drawn anew.
    const Process other(
        fmt::format("env DISPLAY={} xmessage -geometry +0+0 -title Elsewhere Elsewhere", screen.name()));
    screen.focus("Elsewhere");
    EXPECT_NO_THROW(player.awaitPausePage());

    screen.focus("Brakko");
    player.resume();
    EXPECT_TRUE(game.running()) << errors();
}

/// The program started on a save record that it must repair, or on none that it may write.
class DamagedSave : public Program {
protected:
    /// The record of a player in Ka's first costume with a few chips, as the game writes it.
    static std::string record() {
        GameDriver driver;
        driver.launch();
        game::GameDB.TOTALCOIN = 500;
        game::GameDB.HERO_ACTIVE = game::Costume::Ka_Default;
        game::saveToLocalcache();
        return driver.records.texts.at("Brakko_saves");
    }

    fs::path saves() const { return home.path() / ".local/share/Lomaru/Brakko"; }

    /// Starts the program on `damaged`, which a player should find as `repaired`, goes to the menu and quits.
    void playFrom(const std::string& damaged, const std::string& repaired,
                  const std::string& environment = "") {
        if (!damaged.empty()) {
            fs::create_directories(saves());
            std::ofstream(saves() / "Brakko_saves.json") << damaged;
        }
        const VirtualScreen screen;
        const MousePlayer player(screen, game::StageId::Stage_1, {{"Brakko_saves", repaired}});
        Process game = launch(fmt::format("SDL_AUDIODRIVER=dummy DISPLAY={} {}", screen.name(), environment));
        ASSERT_NO_THROW(player.goToMenu()) << errors();
        player.quit();
        EXPECT_EQ(game.exitCode(), 0) << errors();
    }
};

TEST_F(DamagedSave, AValueNestedTooDeeplyIsLostAlone) {
    std::string damaged = record();
    damaged.replace(damaged.find("\"TOTALCOIN\": 500"), 16,
                    "\"TOTALCOIN\": " + std::string(70'000, '[') + std::string(70'000, ']'));
    std::string repaired = record();
    repaired.replace(repaired.find("\"TOTALCOIN\": 500"), 16, "\"TOTALCOIN\": 0");
    playFrom(damaged, repaired);
    EXPECT_THAT(errors(), testing::HasSubstr("42 of the 43 saved values are kept; lost: TOTALCOIN\n"));
    EXPECT_EQ(contentsOf(saves() / "Brakko_saves.json.damaged-1"), damaged);
}

TEST_F(DamagedSave, ACostumeThatIsNotUnlockedAKeyGivenTwiceAndAnUnknownOneAreNamed) {
    std::string damaged = record();
    damaged.replace(damaged.find("\"HERO_ACTIVE\": \"Ka_Default\""), 27, "\"HERO_ACTIVE\": \"Ka_Guerilla\"");
    damaged.replace(damaged.find('{'), 1, "{\n  \"TOTALCOIN\": 7,\n  \"SECRET\": 1,");
    playFrom(damaged, record());
    for (const char* said : {R"(HERO_ACTIVE "Ka_Guerilla" is not unlocked; it is reset to "Ka_Default")",
                             "TOTALCOIN is given more than once; the last, 500, is used",
                             R"(key "SECRET" is not one of the game's; the next save drops it)"})
        EXPECT_THAT(errors(), testing::HasSubstr(fmt::format("brakko: the saved {}\n", said)));
    EXPECT_EQ(contentsOf(saves() / "Brakko_saves.json.damaged-1"), damaged);
}

TEST_F(DamagedSave, WithoutAFolderForTheSavesItSaysOnceWhyAndGoesOn) {
    std::ofstream(home.path() / "not a folder") << "";
    playFrom("", "", fmt::format("XDG_DATA_HOME='{}'", (home.path() / "not a folder").string()));
    EXPECT_THAT(errors(), testing::MatchesRegex(
                              "brakko: there is no folder for the saves: [^\n]*not a folder/Lomaru[^\n]*: "
                              "'Not a directory'; progress will not be saved\n"));
}

TEST_F(Program, ASoundCutShortWhileItPlaysIsNamedAndEndsTheGame) {
    const VirtualScreen screen;
    const MousePlayer player(screen);
    Process game = launch("SDL_AUDIODRIVER=dummy DISPLAY=" + screen.name());
    ASSERT_NO_THROW(player.goToMenu()) << errors();
    fs::resize_file(folder / "assets_sound/bgm_menu.wav", 1000);
    const ErrorDialog dialog(screen);
    EXPECT_TRUE(dialog.shown());
    dialog.close();
    EXPECT_EQ(game.exitCode(), 1) << errors();
    EXPECT_THAT(errors(),
                testing::HasSubstr("assets_sound/bgm_menu.wav: it was cut short while it played\n"));
}

} // namespace
} // namespace test
