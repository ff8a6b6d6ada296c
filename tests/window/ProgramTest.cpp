#include <algorithm>
#include <map>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "game/Game.h"
#include "game/database/GameDB.h"
#include "game/scenes/level/LevelScene.h"
#include "support/GameDriver.h"
#include "support/OffscreenRenderer.h"
#include "window/VirtualScreen.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using platform::Rect;

/// The middle of a control as it should look on the screen.
struct Landmark {
    Rect area;
    std::vector<std::uint32_t> screen;

    bool showsIn(const std::vector<std::uint32_t>& seen) const {
        constexpr double kMeanTolerance = 10;
        double difference = 0;
        for (int y = static_cast<int>(area.y); y < area.bottom(); ++y) {
            for (int x = static_cast<int>(area.x); x < area.right(); ++x) {
                const auto channel = [&](const auto& pixels, int shift) {
                    return static_cast<int>(pixels[y * VirtualScreen::kWidth + x] >> shift & 0xFF);
                };
                for (const int shift : {0, 8, 16})
                    difference += std::abs(channel(screen, shift) - channel(seen, shift));
            }
        }
        return difference / (3 * area.width * area.height) < kMeanTolerance;
    }
};

/// Plays the way once without a window, to learn where each control is and how it looks.
std::map<std::string, Landmark> rehearse() {
    GameDriver driver({.realRenderer = true});
    std::map<std::string, Landmark> landmarks;
    const auto note = [&](const std::string& name, const std::string& picture) {
        driver.step(90);
        const display::Image* image = driver.find(picture);
        if (!image) throw std::runtime_error("the rehearsal found no " + picture);
        const Rect whole = driver.stage().toScreen().bounds(image->stageBounds());
        landmarks[name] = {
            {whole.x + whole.width / 4, whole.y + whole.height / 4, whole.width / 2, whole.height / 2},
            driver.pixels()};
    };

    driver.enter(game::SceneId::Menu);
    note("escape", "btn_escape");
    driver.tap("btn_escape");
    note("go", "selectstage_btngo");
    driver.tap("selectstage_btngo");
    driver.finishLoading();
    driver.stepUntil([] { return game::Game::sceneLevel->gameState == game::GameState::Start; });
    note("pause", "btn_pause");
    driver.tap("btn_pause");
    note("home", "btn_home");
    driver.tap("btn_home");
    note("leave", "btn_yes");

    game::GameDB.PLAYINTRODONE = true;
    game::GameDB.gotDailyLogin = false;
    driver.enter(game::SceneId::Title);
    note("title", "lomaru_logo_facebook");
    driver.back();
    note("quit", "btn_yes");
    return landmarks;
}

std::string contentsOf(const fs::path& file) {
    return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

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

    Process launch(const std::string& environment) const {
        return Process(fmt::format("env -i HOME='{0}' {1} '{2}/brakko' 2>'{0}/errors'", home.path().string(),
                                   environment, folder.string()));
    }

    std::string errors() const { return contentsOf(home.path() / "errors"); }

    void playFromLaunchIntoAnEscapeAndBack(const std::string& audio) const {
        const std::map<std::string, Landmark> landmarks = rehearse();
        const VirtualScreen screen;
        const auto shows = [&](const std::string& name) {
            return landmarks.at(name).showsIn(screen.pixels());
        };
        // A control may still be fading in, or the countdown running, so it is clicked until that has its
        // effect.
        const auto clickUntil = [&](platform::Point at, const std::string& next) {
            return eventually([&] { return shows(next) || (screen.click(at), false); });
        };
        const auto centre = [&](const std::string& name) { return landmarks.at(name).area.centre(); };

        Process game = launch(fmt::format("DISPLAY={} {}", screen.name(), audio));
        // Clicks in the middle skip the comic, open the chest, take its reward and leave the title.
        ASSERT_TRUE(clickUntil({450, 300}, "escape")) << errors();
        screen.click(centre("escape"));
        ASSERT_TRUE(eventually([&] { return shows("go"); }));
        screen.click(centre("go"));
        ASSERT_TRUE(clickUntil(centre("pause"), "home"));
        screen.click(centre("home"));
        ASSERT_TRUE(eventually([&] { return shows("leave"); }));
        screen.click(centre("leave"));
        ASSERT_TRUE(eventually([&] { return shows("escape"); }));
        ASSERT_TRUE(eventually([&] { return shows("title") || (screen.pressEscape(), false); }));
        ASSERT_TRUE(eventually([&] { return shows("quit") || (screen.pressEscape(), false); }));
        screen.click(centre("quit"));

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
        EXPECT_EQ(launch("SDL_AUDIODRIVER=dummy DISPLAY=" + screen.name()).exitCode(), 1);
        EXPECT_THAT(errors(), testing::HasSubstr(asset));
    };

    // Each is needed earlier than the one before, so the damage can be left in place.
    fs::remove_all(folder / "assets_title");
    expectNamed("assets_title");
    for (const char* file :
         {"assets_intro/page0.png", "assets_sound/bgm_combotime.wav", "fonts/Play-Bold.ttf"}) {
        fs::resize_file(folder / file, 30);
        expectNamed(file);
    }
}

} // namespace
} // namespace test
