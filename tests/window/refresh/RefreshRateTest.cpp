#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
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
/// The rate of the monitors of the copies told a wrong rate or none until they change to that one, as a
/// desktop's other monitor may have.
constexpr int kFirstHertz = 50;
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
/// How much further off their way to the screen half the pictures of a copy told a wrong rate or none may be
/// than half those of the copy told the truth, in refreshes, for each refresh that a picture of the copy told
/// the truth was on its way on average: where the machine is too busy to draw at each refresh, a pacer that
/// has to find the rate has fewer presents a refresh apart to go by. Reading the scroll back is good to a
/// hundredth of a refresh.
constexpr double kMargin = 0.06;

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

/// The first picture from which the band is followed as it moves on at the speed of play for a while: where
/// the stage began to move.
std::optional<std::size_t> startOf(const std::vector<Picture>& pictures, const Track& track) {
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        std::size_t j = i;
        while (j < pictures.size() && track.since[j] == track.since[i] &&
               pictures[j].shownAt < pictures[i].shownAt + kSettle)
            ++j;
        if (j == pictures.size()) break;
        const double speed =
            (track.scroll[j] - track.scroll[i]) / (pictures[j].shownAt - pictures[i].shownAt);
        if (track.since[j] == track.since[i] && std::abs(speed / kSpeed - 1) < 0.1) return i;
    }
    return {};
}

/// How steadily the pictures of one copy showed the motion of the stage over the time measured.
struct Steadiness {
    std::size_t pictures = 0;
    /// From the first picture measured to the last, in seconds.
    double span = 0;
    /// The mean speed over that time, against that of play.
    double speed = 0;
    /// How many refreshes a picture was on its way to the screen, on average: 1 where each refresh showed a
    /// picture of its own.
    double refreshesPerPicture = 0;
    /// How far the time that each picture was drawn for was from the refreshes of its way to the screen, in
    /// refreshes, at most a half for each picture: on average, and for half of them at most. The second does
    /// not grow with the few pictures that come out badly now and then on a busy machine, told the truth or
    /// not, which can double the first.
    double off = 0;
    double halfOff = 0;
};

/// A picture is on its way from the refresh at which the picture before it was shown to the one at which it
/// is shown itself: one refresh, or more where the machine was too busy to make it. It should be drawn for
/// one of those refreshes, so that it shows the game as it stands when it is shown, or a whole number of
/// refreshes before, and not in between. Its delay, from the time that it was drawn for to the refresh at
/// which it was shown, then differs from the pacer's by a whole number of refreshes, from none to one less
/// than those of its way. The time that a picture was drawn for is the scroll that it shows over the speed
/// of play. The pacer's delay stays the same but for frames that a stall drops: it is taken as the one that
/// best fits the pictures of the half second around. So a picture that misses its refresh counts nothing,
/// however busy the machine, and pictures drawn for the refreshes of another rate count up to a half.
Steadiness steadinessOf(const std::vector<Picture>& pictures, const Track& track, std::size_t start,
                        double from, double to) {
    constexpr double kRefresh = 1.0 / kRefreshHertz;
    constexpr double kAround = 0.25;
    constexpr double kMostOff = 0.5;
    std::size_t first = std::max<std::size_t>(start, 1);
    while (first < pictures.size() && pictures[first].shownAt < from) ++first;
    std::size_t end = first;
    while (end < pictures.size() && track.since[end] == track.since[start] && pictures[end].shownAt <= to)
        ++end;
    Steadiness steadiness;
    steadiness.pictures = end - first;
    if (steadiness.pictures < 2) return steadiness;
    steadiness.span = pictures[end - 1].shownAt - pictures[first].shownAt;
    steadiness.speed = (track.scroll[end - 1] - track.scroll[first]) / steadiness.span / kSpeed;
    steadiness.refreshesPerPicture =
        steadiness.span / kRefresh / static_cast<double>(steadiness.pictures - 1);

    // In refreshes.
    struct Way {
        double delay;
        int refreshes;
    };
    std::vector<Way> ways;
    for (std::size_t i = first; i < end; ++i) {
        const double way = (pictures[i].shownAt - pictures[i - 1].shownAt) / kRefresh;
        ways.push_back({(pictures[i].shownAt - track.scroll[i] / kSpeed) / kRefresh,
                        static_cast<int>(std::lround(way))});
    }
    const auto offBy = [](const Way& way, double pacerDelay) {
        const double late = way.delay - pacerDelay;
        if (late < 0) return -late;
        if (late > way.refreshes - 1) return late - way.refreshes + 1;
        return std::abs(late - std::round(late));
    };
    std::vector<double> offs;
    for (std::size_t i = 0; i < ways.size(); ++i) {
        std::size_t aroundFirst = i;
        while (aroundFirst > 0 &&
               pictures[first + aroundFirst - 1].shownAt >= pictures[first + i].shownAt - kAround)
            --aroundFirst;
        std::size_t aroundEnd = i + 1;
        while (aroundEnd < ways.size() &&
               pictures[first + aroundEnd].shownAt <= pictures[first + i].shownAt + kAround)
            ++aroundEnd;
        const auto offAround = [&](double pacerDelay) {
            double sum = 0;
            for (std::size_t j = aroundFirst; j < aroundEnd; ++j) sum += offBy(ways[j], pacerDelay);
            return sum;
        };
        // The sum is least at a delay at which one of the pictures was drawn for a refresh of its way.
        double best = ways[i].delay;
        double leastOff = offAround(best);
        for (std::size_t j = aroundFirst; j < aroundEnd; ++j) {
            for (int late = 0; late < ways[j].refreshes; ++late) {
                if (const double off = offAround(ways[j].delay - late); off < leastOff) {
                    best = ways[j].delay - late;
                    leastOff = off;
                }
            }
        }
        offs.push_back(std::min(offBy(ways[i], best), kMostOff));
    }
    for (const double off : offs) steadiness.off += off / static_cast<double>(offs.size());
    const auto middle = offs.begin() + static_cast<std::ptrdiff_t>(offs.size() / 2);
    std::nth_element(offs.begin(), middle, offs.end());
    steadiness.halfOff = *middle;
    return steadiness;
}

std::string figuresOf(const Steadiness& steadiness) {
    return fmt::format(
        "{} pictures over {:.2f} s, {:.2f} refreshes each, at {:.3f} times the speed of play, "
        "drawn {:.3f} of a refresh off their way to the screen on average, half of them {:.3f} at most",
        steadiness.pictures, steadiness.span, steadiness.refreshesPerPicture, steadiness.speed,
        steadiness.off, steadiness.halfOff);
}

/// A copy of the real program on a virtual screen of its own, whose presents wait for the refresh of a
/// monitor at `hertz` and then, once it has changed, at `kRefreshHertz`, while its display tells `told` Hz, 0
/// for none. Where it is `covered`, its window is covered from the launch on, so that presents come back at
/// once until it is shown.
class Copy {
public:
    /// Its player learns the way from `rehearsed`, or rehearses it where that is empty.
    Copy(int told, int hertz, bool covered, const MousePlayer* rehearsed)
        : told_(told),
          player_(rehearsed ? MousePlayer(screen_, *rehearsed) : MousePlayer(screen_)),
          game_(launch(hertz, covered)) {}

    int told() const { return told_; }
    const MousePlayer& player() const { return player_; }
    std::vector<Picture> pictures(std::size_t first = 0) const {
        return picturesIn(home_.path() / "presents", first);
    }

    void show() const { fs::remove(home_.path() / "covered"); }
    void changeTheMonitor() const { home_.write("changed", ""); }

    std::string whatHappened() {
        const std::vector<Picture> all = pictures();
        return fmt::format(
            "told {} Hz, {} pictures were presented over {:.1f} s, and the program {}; it said: {}", told_,
            all.size(), all.empty() ? 0.0 : all.back().shownAt - all.front().shownAt,
            game_.running() ? "runs" : "has ended",
            std::string(std::istreambuf_iterator<char>(std::ifstream(home_.path() / "errors").rdbuf()), {}));
    }

    bool running() { return game_.running(); }

private:
    std::string launch(int hertz, bool covered) const {
        if (covered) home_.write("covered", "");
        return fmt::format(
            "env -i HOME='{0}' DISPLAY={1} SDL_AUDIODRIVER=dummy LD_PRELOAD='{2}' VIRTUAL_VSYNC_HERTZ={3} "
            "VIRTUAL_CHANGED='{0}/changed' VIRTUAL_CHANGED_HERTZ={4} VIRTUAL_TOLD_HERTZ={5} "
            "VIRTUAL_COVERED='{0}/covered' VIRTUAL_PRESENT_LOG='{0}/presents' "
            "VIRTUAL_READ_AREA={6},{7},{8},{9} "
            "'{10}/brakko' 2>'{0}/errors'",
            home_.path().string(), screen_.name(), BRAKKO_VIRTUAL_VSYNC, hertz, kRefreshHertz, told_, kBandX,
            kBandY, kBandWidth, kBandHeight, BRAKKO_ASSET_DIR);
    }

    int told_;
    VirtualScreen screen_;
    MousePlayer player_;
    TemporaryFolder home_;
    Process game_;
};

/// Has each of the copies take the same step at the same time, as a player of each would.
void together(const std::vector<std::unique_ptr<Copy>>& copies,
              const std::function<void(const Copy&)>& step) {
    std::vector<std::future<void>> steps;
    steps.reserve(copies.size());
    for (const auto& copy : copies) steps.push_back(std::async(std::launch::async, step, std::cref(*copy)));
    for (std::future<void>& each : steps) each.get();
}

std::string whatHappenedTo(const std::vector<std::unique_ptr<Copy>>& copies) {
    std::vector<std::string> each;
    each.reserve(copies.size());
    for (const auto& copy : copies) each.push_back(copy->whatHappened());
    return fmt::format("{}", fmt::join(each, "; "));
}

/// The real program on a monitor whose presents wait for its refresh, while the display tells 60 Hz or
/// nothing, as many desktops do, beside a copy that is told the truth: three copies at once, each on a
/// screen of its own, so that whatever else the machine does meanwhile it does to all three. The two that
/// are told a wrong rate or none have their windows covered until the menu shows, as a window may open
/// behind another, and presents come back at once meanwhile; once shown, their monitors change from 50 Hz
/// to the rate of the one told the truth, with no word to the program, so that the pacer finds whether
/// presents wait, and the refresh, anew. Part of each picture is read back as it is presented, and the
/// motion of the first stage, whose nearest layer scrolls steadily, is measured over the same time in each
/// copy. Each picture should show the game at a refresh of its way to the screen, as closely as where the
/// rate told is true.
TEST(RefreshRate, EachPictureShowsTheGameAtItsRefreshWhateverRateTheDisplayTells) {
    std::vector<std::unique_ptr<Copy>> copies;
    copies.push_back(std::make_unique<Copy>(kRefreshHertz, kRefreshHertz, false, nullptr));
    for (const int told : {60, 0})
        copies.push_back(std::make_unique<Copy>(told, kFirstHertz, true, &copies.front()->player()));

    ASSERT_NO_THROW(together(copies, [](const Copy& copy) { copy.player().goToMenu(); }))
        << whatHappenedTo(copies);
    for (const auto& copy : copies) copy->show();
    std::this_thread::sleep_for(1500ms);
    for (const auto& copy : copies) copy->changeTheMonitor();
    std::this_thread::sleep_for(1500ms);

    std::vector<std::size_t> beforeTheStage;
    beforeTheStage.reserve(copies.size());
    for (const auto& copy : copies) beforeTheStage.push_back(copy->pictures().size());
    ASSERT_NO_THROW(together(copies, [](const Copy& copy) { copy.player().startEscape(); }))
        << whatHappenedTo(copies);

    // The time measured begins a while after the last of the stages has begun to move, when each pacer has
    // found the rhythm again after the stage's loading, and ends before the hero, who is not played, can come
    // to grief.
    std::vector<Steadiness> steadiness(copies.size());
    ASSERT_TRUE(eventually([&] {
        std::this_thread::sleep_for(500ms);
        std::vector<std::vector<Picture>> pictures;
        std::vector<Track> tracks;
        std::vector<std::size_t> starts;
        double from = 0;
        for (std::size_t i = 0; i < copies.size(); ++i) {
            pictures.push_back(copies[i]->pictures(beforeTheStage[i]));
            tracks.push_back(trackOf(pictures.back()));
            const std::optional<std::size_t> start = startOf(pictures.back(), tracks.back());
            if (!start) return false;
            starts.push_back(*start);
            from = std::max(from, pictures.back()[*start].shownAt + kSettle);
        }
        for (const std::vector<Picture>& each : pictures) {
            if (each.back().shownAt < from + kMeasured) return false;
        }
        for (std::size_t i = 0; i < copies.size(); ++i)
            steadiness[i] = steadinessOf(pictures[i], tracks[i], starts[i], from, from + kMeasured);
        return true;
    })) << "the first stage never scrolled steadily in each copy; "
        << whatHappenedTo(copies);

    const Steadiness& truth = steadiness.front();
    for (std::size_t i = 0; i < copies.size(); ++i) {
        SCOPED_TRACE(fmt::format("{} Hz told {} Hz", kRefreshHertz, copies[i]->told()));
        std::cout << fmt::format("told {} Hz: {}\n", copies[i]->told(), figuresOf(steadiness[i]))
                  << std::flush;
        // The band is followed only while the pictures match it where the speed of play would have moved it.
        EXPECT_GT(steadiness[i].span, kMeasured - 0.1)
            << "the motion could not be followed; " << figuresOf(steadiness[i]);
        // A busy machine may drop frames after a stall, but game time never runs ahead of the clock.
        EXPECT_LT(steadiness[i].speed, 1.03) << "game time ran ahead; " << figuresOf(steadiness[i]);
        EXPECT_TRUE(copies[i]->running()) << copies[i]->whatHappened();
        if (i == 0) continue;
        EXPECT_LT(steadiness[i].halfOff, truth.halfOff + kMargin * truth.refreshesPerPicture)
            << figuresOf(steadiness[i]) << ", where told the truth " << figuresOf(truth);
    }
}

} // namespace
} // namespace test
