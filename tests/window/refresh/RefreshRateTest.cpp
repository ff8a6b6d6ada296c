#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "support/Process.h"
#include "support/TemporaryFolder.h"
#include "support/VirtualScreen.h"

namespace test {
namespace {

namespace fs = std::filesystem;
/// When each present of the program returned, in seconds, as the preloaded library noted them.
std::vector<double> presents(const fs::path& log) {
    std::vector<double> seconds;
    std::ifstream file(log);
    for (long long nanoseconds = 0; file >> nanoseconds;)
        seconds.push_back(static_cast<double>(nanoseconds) / 1e9);
    return seconds;
}

/// The real program on a monitor that refreshes at 144 Hz, whose presents wait for it, while the display
/// tells another rate or none, as many desktops do.
TEST(RefreshRate, TheProgramDrawsAtTheRefreshOfAMonitorThatTellsAWrongRateOrNone) {
    const VirtualScreen screen;
    for (const int told : {60, 0}) {
        SCOPED_TRACE(fmt::format("told {} Hz", told));
        const TemporaryFolder home;
        const fs::path log = home.path() / "presents";
        Process game(fmt::format(
            "env -i HOME='{0}' DISPLAY={1} SDL_AUDIODRIVER=dummy LD_PRELOAD='{2}' "
            "VIRTUAL_VSYNC_HERTZ=144 VIRTUAL_TOLD_HERTZ={3} VIRTUAL_PRESENT_LOG='{4}' "
            "'{5}/brakko' 2>'{0}/errors'",
            home.path().string(), screen.name(), BRAKKO_VIRTUAL_VSYNC, told, log.string(), BRAKKO_ASSET_DIR));
        // The logo, and then the title once it has loaded, which move on their own. Other work on the machine
        // may slow the drawing for a while, so the best second counts: pictures paced by the told rate would
        // stay at 60 a second throughout.
        const auto span = [&] {
            const std::vector<double> shown = presents(log);
            return shown.empty() ? 0 : shown.back() - shown.front();
        };
        ASSERT_TRUE(eventually([&] { return span() > 14; }))
            << "the presents came over " << span() << " s, and the program "
            << (game.running() ? "runs" : "has ended") << "; it said: "
            << std::string(std::istreambuf_iterator<char>(std::ifstream(home.path() / "errors").rdbuf()), {});
        const std::vector<double> shown = presents(log);
        std::ptrdiff_t most = 0;
        for (auto second = shown.begin(); second != shown.end() && *second < shown.front() + 13; ++second) {
            if (*second < shown.front() + 3) continue;
            most = std::max(most, std::lower_bound(second, shown.end(), *second + 1) - second);
        }
        EXPECT_GE(most, 125);
        EXPECT_TRUE(game.running());
    }
}

} // namespace
} // namespace test
