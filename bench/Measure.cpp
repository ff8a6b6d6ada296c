// The figures that only the whole process can give: the real program beside a bare window, on virtual
// screens.

#include <algorithm>
#include <cstdlib>
#include <thread>

#include <fmt/core.h>

#include "Watched.h"
#include "game/Game.h"
#include "game/database/GameDB.h"
#include "support/GameDriver.h"
#include "support/MousePlayer.h"

namespace bench {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Records = std::map<std::string, std::string>;

const fs::path kGame = fs::path(BRAKKO_ASSET_DIR) / "brakko";
const fs::path kBareWindow = fs::path(BRAKKO_ASSET_DIR) / "brakko_bare_window";

// An odd count, so that the sorted times have one middle element: 11 / 2 is index 5, with five
// times on either side.
constexpr int kLaunches = 11;
constexpr int kSceneChanges = 100;
constexpr int kChangesPerRound = 4;

/// A player who may enter stage 5, the largest, in a costume that it has to load besides the usual ones.
Records veteranRecords() {
    test::GameDriver driver;
    driver.launch();
    game::GameDB.TOTALCOIN = 5'000'000;
    game::GameDB.STAGE_LOCKED = {};
    game::GameDB.HERO_ACTIVE = game::Costume::Zu_King;
    game::GameDB.HERO_UNLOCKED[game::Costume::Zu_King] = true;
    game::GameDB.HERO_LEVEL[game::HeroId::Zu] = game::kMaxLevel;
    game::saveToLocalcache();
    return driver.records.texts;
}

// Sorts its own copy, so the caller's samples keep their order. The vector must not be empty, and
// an even count would give the upper of the two middle values.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The two take turns, so that other work on the machine slows both alike.
void measureLaunch(const fs::path& home) {
    const auto milliseconds = [&](const fs::path& program) {
        // Each launch gets a new screen, because Watched takes the first pixel that is not black
        // for the program's picture, and one left from an earlier launch would end the wait at
        // once.
        const test::VirtualScreen screen;
        return Watched(screen, program, home).timeToFirstPicture() / 1ms;
    };
    std::vector<double> bare, game;
    for (int i = 0; i < kLaunches; ++i) {
        bare.push_back(milliseconds(kBareWindow));
        game.push_back(milliseconds(kGame));
    }
    fmt::print("Launch to first picture, median of {} (goal: at most 1.5 times)\n", kLaunches);
    fmt::print("  bare window {:.0f} ms, game {:.0f} ms: {:.2f} times\n", median(bare), median(game),
               median(game) / median(bare));
}

double bareMegabytes(const fs::path& home) {
    const test::VirtualScreen screen;
    const Watched bare(screen, kBareWindow, home);
    // Watched returns at the first picture already, so this second lets memory that is taken just
    // afterwards count towards the peak.
    std::this_thread::sleep_for(1s);
    return bare.peakMegabytes();
}

/// One run of the game, from its launch through every kind of scene.
class Tour {
public:
    Tour(const fs::path& home, const Records& records)
        : home_(home), player_(screen_, game::StageId::Stage_5, records) {}

    void visitEachScene() const {
        fmt::print("Memory above the bare window's {:.1f} MB (goal: a peak of at most 100 MB)\n", bare_);
        printMemory("logo");
        std::this_thread::sleep_for(5s);
        printMemory("title");
        player_.goToMenu();
        printMemory("menu");
        player_.startEscape();
        // Pausing holds the stage while its memory is read, since a hero left alone does not last
        // long.
        player_.pause();
        printMemory("stage 5");
        player_.giveUp();
    }

    void changeScenes() const {
        for (int changes = kChangesPerRound; changes <= kSceneChanges; changes += kChangesPerRound) {
            player_.backToTitle();
            player_.goToMenu();
            player_.startEscape();
            player_.pause();
            // The 100 changes are 25 rounds of 4, and every fifth round prints, at 20, 40, 60, 80
            // and 100. Each figure is taken in the paused stage, so a rise from one line to the
            // next comes from the changes between.
            if (changes % 20 == 0) printMemory(fmt::format("stage 5, {} changes on", changes));
            player_.giveUp();
        }
    }

    /// This comes last, because a hero who is left alone in stage 5 lasts only a few seconds.
    void playAndDeactivate() const {
        player_.startEscape();
        player_.pause();
        player_.resume();
        // Measured straight after resuming, while the hero is still alive, and kept to be printed
        // beside the deactivated figure.
        const Watched::Activity playing = game_.watch(2s);
        std::this_thread::sleep_for(15s);
        printMemory("stage 5, left to run");

        screen_.focus("Brakko");
        // The second window opens on the game's own screen, so that focusing it takes the focus
        // from the game.
        const Watched rival(screen_, kBareWindow, home_);
        screen_.focus("Bare window");
        std::this_thread::sleep_for(1s);
        fmt::print("Processor, in percent of one core (goal: next to none while deactivated)\n");
        fmt::print("  stage 5 {:.0f}, at {:.1f} pictures a second\n", playing.cpuPercent,
                   playing.picturesPerSecond);
        fmt::print("  deactivated {:.2f}\n", game_.watch(5s).cpuPercent);
    }

private:
    void printMemory(const std::string& place) const {
        fmt::print("  {:<24} {:5.1f} MB, peak so far {:5.1f} MB\n", place, game_.megabytes() - bare_,
                   game_.peakMegabytes() - bare_);
        // Output that goes to a file or pipe is buffered, and this shows each line during the long
        // run.
        std::fflush(stdout);
    }

    // The order of these members matters. The bare window is measured, and has gone, before the
    // game starts; the screen exists before the player and the game that use it. The game is
    // launched last and destroyed first, while its screen is still there.
    fs::path home_;
    double bare_ = bareMegabytes(home_);
    test::VirtualScreen screen_;
    test::MousePlayer player_;
    Watched game_{screen_, kGame, home_};
};

void measure() {
    const test::TemporaryFolder home;
    const Records records = veteranRecords();
    for (const auto& [name, text] : records) home.write(".local/share/Lomaru/Brakko/" + name + ".json", text);

    // The launches are timed before the tour exists, because its game would run beside them and
    // slow them.
    measureLaunch(home.path());
    const Tour tour(home.path(), records);
    tour.visitEachScene();
    tour.changeScenes();
    tour.playAndDeactivate();
}

} // namespace
} // namespace bench

int main() {
    try {
        bench::measure();
    } catch (const std::exception& error) {
        fmt::print(stderr, "brakko_measure: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
