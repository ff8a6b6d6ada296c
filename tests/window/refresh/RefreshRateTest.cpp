#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "game/database/EscapeTuning.h"
#include "support/MousePlayer.h"
#include "support/Process.h"
#include "support/TemporaryFolder.h"
#include "support/VirtualScreen.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// A monitor at a rate that the machine can draw at, which is not the 60 Hz that desktops tell by default.
constexpr int kRefreshHertz = 75;
/// A band of the pipe along the bottom of the first stage, between the panels of the display, where only the
/// stage's nearest layer shows.
constexpr int kBandX = 260;
constexpr int kBandY = 546;
constexpr int kBandWidth = 330;
constexpr int kBandHeight = 4;
/// How fast that layer moves from the countdown on, in pixels a second: the speed of play, in units a frame.
constexpr double kSpeed =
    game::EscapeTuning::MAPSPEED * VirtualScreen::kWidth / game::EscapeTuning::GAMEWIDTH * 60;
/// The motion is measured from a while after the stage has begun, when the pacer has found the rhythm again
/// after the stage's loading, until before the hero, who is not played, can come to grief.
constexpr double kSettle = 0.5;
constexpr double kMeasured = 3.5;

/// A picture as the preloaded library noted it, with times in seconds.
struct Picture {
    /// The refresh at which it was shown.
    double shownAt = 0;
    std::vector<std::uint32_t> band;
};

/// The pictures that the log holds, from the `first` on.
std::vector<Picture> picturesIn(const fs::path& log, std::size_t first = 0) {
    std::vector<Picture> pictures;
    std::ifstream file(log, std::ios::binary);
    for (std::size_t number = 0;; ++number) {
        std::int64_t nanoseconds = 0;
        std::uint32_t count = 0;
        if (!file.read(reinterpret_cast<char*>(&nanoseconds), sizeof nanoseconds) ||
            !file.read(reinterpret_cast<char*>(&count), sizeof count))
            break;
        Picture picture{static_cast<double>(nanoseconds) / 1e9, std::vector<std::uint32_t>(count)};
        if (!file.read(reinterpret_cast<char*>(picture.band.data()),
                       static_cast<std::streamsize>(count * sizeof(std::uint32_t))))
            break;
        if (number >= first) pictures.push_back(std::move(picture));
    }
    return pictures;
}

/// How unlike the band of `later` is to that of `earlier` moved `shift` pixels to the left.
double mismatch(const Picture& earlier, const Picture& later, int shift) {
    double sum = 0;
    for (int y = 0; y < kBandHeight; ++y) {
        for (int x = 0; x + shift < kBandWidth; ++x) {
            const std::uint32_t a = later.band[y * kBandWidth + x];
            const std::uint32_t b = earlier.band[y * kBandWidth + x + shift];
            for (const int channel : {0, 8, 16}) {
                const double difference =
                    static_cast<double>(a >> channel & 0xFF) - static_cast<double>(b >> channel & 0xFF);
                sum += difference * difference;
            }
        }
    }
    return sum / ((kBandWidth - shift) * kBandHeight);
}

/// How far the band has moved to the left from `earlier` to `later`, to a fraction of a pixel, looked for
/// near `guess`; empty where they do not match.
std::optional<double> shiftBetween(const Picture& earlier, const Picture& later, double guess) {
    // A mean difference of a few levels, which filtering at fractions of a pixel makes.
    constexpr double kMatch = 200;
    constexpr int kReach = 40;
    constexpr int kLeastOverlap = 100;
    const auto expected = static_cast<int>(std::lround(guess));
    const int lowest = std::clamp(expected - kReach, 0, kBandWidth - kLeastOverlap);
    const int highest = std::clamp(expected + kReach, 0, kBandWidth - kLeastOverlap);
    const std::size_t size = static_cast<std::size_t>(kBandWidth) * kBandHeight;
    if (earlier.band.size() != size || later.band.size() != size) return {};
    std::vector<double> costs;
    for (int shift = lowest; shift <= highest; ++shift) costs.push_back(mismatch(earlier, later, shift));
    const auto best = std::min_element(costs.begin(), costs.end());
    if (*best > kMatch) return {};
    // The pictures are drawn at fractions of a pixel, with their texture filtered: between the best whole
    // shift and its neighbours the mismatch is a parabola.
    double fraction = 0;
    if (best != costs.begin() && std::next(best) != costs.end()) {
        const double left = *std::prev(best);
        const double right = *std::next(best);
        if (const double curve = left - 2 * *best + right; curve > 0) fraction = (left - right) / (2 * curve);
    }
    return lowest + static_cast<double>(best - costs.begin()) + fraction;
}

/// How far the band has moved at each picture, and from which picture on it has been followed. Each picture
/// is measured against one some way back, so that the small errors of the measurements do not add up from one
/// picture to the next.
struct Track {
    std::vector<double> scroll;
    std::vector<std::size_t> since;
};

Track trackOf(const std::vector<Picture>& pictures) {
    constexpr double kNewKeyAfter = 180;
    // After a stall the game catches up only a few frames.
    constexpr double kLongestStep = 5 / 60.0;
    Track track;
    std::size_t key = 0;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const double step =
            i == 0 ? 0 : std::min(pictures[i].shownAt - pictures[i - 1].shownAt, kLongestStep);
        const std::optional<double> shift =
            i == 0 ? std::nullopt
                   : shiftBetween(pictures[key], pictures[i],
                                  track.scroll.back() - track.scroll[key] + kSpeed * step);
        if (!shift) {
            // Something else is shown: the band is followed anew from here.
            key = i;
            track.scroll.push_back(0);
            track.since.push_back(i);
            continue;
        }
        track.scroll.push_back(track.scroll[key] + *shift);
        track.since.push_back(track.since[key]);
        if (*shift > kNewKeyAfter) key = i;
    }
    return track;
}

/// How evenly the pictures of a stage showed its motion at the refreshes at which they were shown.
struct Evenness {
    /// Where the stage began to move, from the pictures that the log holds after the click.
    std::optional<std::size_t> start;
    /// How many pictures were measured, and over how long.
    std::size_t pictures = 0;
    double span = 0;
    /// The mean speed over that time, against that of play.
    double speed = 0;
    /// How far the pictures were from steady motion, in pixels: half of them, nine in ten, and the worst.
    double median = 0;
    double mostly = 0;
    double worst = 0;
};

Evenness evennessOf(const std::vector<Picture>& pictures) {
    Evenness evenness;
    const Track track = trackOf(pictures);
    // The first picture from which the band is followed as it moves on at the speed of play for a while.
    for (std::size_t i = 0; i < pictures.size() && !evenness.start; ++i) {
        std::size_t j = i;
        while (j < pictures.size() && track.since[j] == track.since[i] &&
               pictures[j].shownAt < pictures[i].shownAt + kSettle)
            ++j;
        if (j == pictures.size()) break;
        const double speed =
            (track.scroll[j] - track.scroll[i]) / (pictures[j].shownAt - pictures[i].shownAt);
        if (track.since[j] == track.since[i] && std::abs(speed / kSpeed - 1) < 0.1) evenness.start = i;
    }
    if (!evenness.start) return evenness;

    std::size_t first = *evenness.start;
    const double from = pictures[first].shownAt + kSettle;
    while (first < pictures.size() && pictures[first].shownAt < from) ++first;
    std::size_t end = first;
    while (end < pictures.size() && track.since[end] == track.since[*evenness.start] &&
           pictures[end].shownAt <= from + kMeasured)
        ++end;
    evenness.pictures = end - first;
    if (evenness.pictures < 2) return evenness;
    evenness.span = pictures[end - 1].shownAt - pictures[first].shownAt;

    // Steady motion keeps the scroll less the speed times the time shown the same, here against its median
    // over the half second around each picture, which a change of game time that lasts, as after a stall,
    // moves too. A picture that the machine finished too late for its refresh was drawn for one that came
    // before: it may have been meant for any refresh since the picture before it was shown.
    const double refresh = 1.0 / kRefreshHertz;
    std::vector<double> lag;
    for (std::size_t i = first; i < end; ++i) lag.push_back(track.scroll[i] - kSpeed * pictures[i].shownAt);
    // The least-squares line through them, so that the pictures at either end do not decide the speed.
    double meanT = 0;
    double meanLag = 0;
    for (std::size_t i = first; i < end; ++i) {
        meanT += pictures[i].shownAt / static_cast<double>(evenness.pictures);
        meanLag += lag[i - first] / static_cast<double>(evenness.pictures);
    }
    double covariance = 0;
    double variance = 0;
    for (std::size_t i = first; i < end; ++i) {
        covariance += (pictures[i].shownAt - meanT) * (lag[i - first] - meanLag);
        variance += (pictures[i].shownAt - meanT) * (pictures[i].shownAt - meanT);
    }
    evenness.speed = 1 + covariance / variance / kSpeed;
    std::vector<double> deviations;
    for (std::size_t i = first + 1; i < end; ++i) {
        std::vector<double> around;
        for (std::size_t j = first; j < end; ++j) {
            if (std::abs(pictures[j].shownAt - pictures[i].shownAt) <= 0.25) around.push_back(lag[j - first]);
        }
        const auto middle = around.begin() + static_cast<std::ptrdiff_t>(around.size() / 2);
        std::nth_element(around.begin(), middle, around.end());
        const double refreshesLater = std::round((pictures[i].shownAt - pictures[i - 1].shownAt) / refresh);
        double least = std::abs(lag[i - first] - *middle);
        for (double late = 1; late < refreshesLater; ++late)
            least = std::min(least, std::abs(lag[i - first] + kSpeed * refresh * late - *middle));
        deviations.push_back(least);
    }
    if (deviations.empty()) return evenness;
    std::ranges::sort(deviations);
    evenness.median = deviations[deviations.size() / 2];
    evenness.mostly = deviations[deviations.size() * 9 / 10];
    evenness.worst = deviations.back();
    return evenness;
}

/// The real program on a monitor whose presents wait for its refresh, while the display tells the truth, 60
/// Hz or nothing, as many desktops do. Its window is covered for a while on the way, as a player's may be,
/// and presents come back at once meanwhile. Each picture should show the game at the time at which it was
/// shown, as evenly as where the rate told is true. Part of each picture is read back as it is presented, and
/// the motion measured from the start of the first stage, whose nearest layer scrolls steadily.
std::string figuresOf(const Evenness& evenness) {
    return fmt::format(
        "{} pictures over {:.2f} s at {:.3f} times the speed of play; half were off by {:.2f} px "
        "at most, nine in ten by {:.2f} px, the worst by {:.2f} px",
        evenness.pictures, evenness.span, evenness.speed, evenness.median, evenness.mostly, evenness.worst);
}

/// One run of the real program on the monitor told `told` Hz: how evenly the first stage moved.
void measure(const VirtualScreen& screen, const MousePlayer& player, int told, Evenness& evenness) {
    SCOPED_TRACE(fmt::format("{} Hz told {} Hz", kRefreshHertz, told));
    const TemporaryFolder home;
    const fs::path log = home.path() / "presents";
    const fs::path covered = home.path() / "covered";
    Process game(fmt::format(
        "env -i HOME='{0}' DISPLAY={1} SDL_AUDIODRIVER=dummy LD_PRELOAD='{2}' VIRTUAL_VSYNC_HERTZ={3} "
        "VIRTUAL_TOLD_HERTZ={4} VIRTUAL_PRESENT_LOG='{5}' VIRTUAL_COVERED='{6}' "
        "VIRTUAL_READ_AREA={7},{8},{9},{10} '{11}/brakko' 2>'{0}/errors'",
        home.path().string(), screen.name(), BRAKKO_VIRTUAL_VSYNC, kRefreshHertz, told, log.string(),
        covered.string(), kBandX, kBandY, kBandWidth, kBandHeight, BRAKKO_ASSET_DIR));
    const auto whatHappened = [&] {
        const std::vector<Picture> all = picturesIn(log);
        return fmt::format(
            "{} pictures were presented over {:.1f} s, and the program {}; it said: {}", all.size(),
            all.empty() ? 0.0 : all.back().shownAt - all.front().shownAt,
            game.running() ? "runs" : "has ended",
            std::string(std::istreambuf_iterator<char>(std::ifstream(home.path() / "errors").rdbuf()), {}));
    };
    ASSERT_NO_THROW(player.goToMenu()) << whatHappened();
    home.write(covered.filename(), "");
    std::this_thread::sleep_for(1500ms);
    fs::remove(covered);
    std::this_thread::sleep_for(1500ms);

    const std::size_t beforeTheStage = picturesIn(log).size();
    ASSERT_NO_THROW(player.startEscape()) << whatHappened();
    ASSERT_TRUE(eventually([&] {
        std::this_thread::sleep_for(500ms);
        const std::vector<Picture> pictures = picturesIn(log, beforeTheStage);
        const Evenness seen = evennessOf(pictures);
        if (!seen.start || pictures.back().shownAt < pictures[*seen.start].shownAt + kSettle + kMeasured)
            return false;
        evenness = seen;
        return true;
    })) << "the first stage never scrolled steadily; "
        << whatHappened();
    std::cout << fmt::format("told {} Hz: {}\n", told, figuresOf(evenness));
    // The band is followed only while the pictures match it where the speed of play would have moved it.
    ASSERT_GT(evenness.span, kMeasured - 0.1)
        << "the motion could not be followed; " << figuresOf(evenness) << "; " << whatHappened();
    // A busy machine may drop frames after a stall, but game time never runs ahead of the clock.
    EXPECT_LT(evenness.speed, 1.03) << "game time ran ahead; " << figuresOf(evenness);
    EXPECT_TRUE(game.running()) << whatHappened();
}

/// The real program on a monitor whose presents wait for its refresh, while the display tells the truth, 60
/// Hz or nothing, as many desktops do. Its window is covered for a while on the way, as a player's may be,
/// and presents come back at once meanwhile. Each picture should show the game at the time at which it was
/// shown, as evenly as where the rate told is true. Part of each picture is read back as it is presented, and
/// the motion measured from the start of the first stage, whose nearest layer scrolls steadily. Other work on
/// the machine may come and go between two runs, so a run that falls short is tried again, each time beside a
/// new run told the truth; a pacer that misjudges the refresh falls short every time.
TEST(RefreshRate, TheProgramDrawsAtTheRefreshOfAMonitorThatTellsAWrongRateOrNone) {
    constexpr int kTries = 3;
    const VirtualScreen screen;
    const MousePlayer player(screen);
    for (const int told : {60, 0}) {
        std::vector<std::string> tries;
        for (int attempt = 0; attempt < kTries; ++attempt) {
            Evenness truth;
            Evenness evenness;
            ASSERT_NO_FATAL_FAILURE(measure(screen, player, kRefreshHertz, truth));
            ASSERT_NO_FATAL_FAILURE(measure(screen, player, told, evenness));
            if (evenness.mostly < 2 * truth.mostly + 0.5) break;
            tries.push_back(fmt::format("{}, where told the truth nine in ten were off by {:.2f} px at most",
                                        figuresOf(evenness), truth.mostly));
        }
        EXPECT_LT(tries.size(), kTries)
            << fmt::format("told {} Hz, every time: {}", told, fmt::join(tries, "; "));
    }
}

} // namespace
} // namespace test
