#include <gtest/gtest.h>

#include "platform/FrameSchedule.h"
#include "support/VirtualDisplay.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

/// Each case on a virtual display is run so many times, each with another run of chance.
constexpr unsigned kRuns = 10;

/// Counts the frames, and notes the game time that each picture shows, in frames, and when it was shown, on a
/// virtual display whose pictures may now and then be slow to draw.
struct Counted : Application {
    explicit Counted(test::VirtualDisplay& shownOn) : display(shownOn) {}

    void frame() override { ++frames; }
    void render(double phase) override {
        if (slowEvery > 0 && ++drawn % slowEvery < slowInARow) display.sleepUntil(display.now() + slowBy);
        const FramePacer::Time at = display.present();
        shown.push_back({static_cast<double>(frames - 1) + phase, at});
    }
    void touch(const TouchInput&) override {}
    bool keyPressed(Key) override { return false; }
    void activate() override {}
    void deactivate() override {}
    void resize() override {}

    struct Picture {
        double gameFrames;
        FramePacer::Time at;
    };

    test::VirtualDisplay& display;
    int slowEvery = 0;
    int slowInARow = 1;
    std::chrono::microseconds slowBy{};
    int drawn = 0;
    long long frames = 0;
    std::vector<Picture> shown;
};

TEST(FrameSchedule, DrawsAtTheRefreshOrAsOftenAsItCanAndRunsSixtyFramesASecondAllTheSame) {
    using std::chrono::microseconds;
    struct Machine {
        const char* name;
        double hertz;
        /// What the display says of itself, and what it does.
        double saidHertz;
        bool saysVsync;
        bool waitsForVsync;
        microseconds drawing;
        double picturesASecond;
        /// Drawing takes up to so much longer, by chance.
        microseconds drawingSpread{};
        /// Whether a fifth of the wakings and presents come back late by up to most of a refresh.
        bool hiccups = false;
        /// Every so many pictures, one takes longer to draw: 8 ms, or as long as said.
        int slowEvery = 0;
        /// How far the pictures a second may be from the expected, where not a fiftieth of them.
        double within = 0;
        /// How many slow pictures come in a row.
        int slowInARow = 1;
        microseconds slowBy{8000};
    };
    const Machine machines[] = {
        {"a display that rounds its rate", 59.94, 60, true, true, microseconds(2000), 59.94},
        {"a display that says nothing of its rate", 60, 0, true, true, microseconds(2000), 60},
        {"a vertical sync that does not wait", 144, 144, true, false, microseconds(1000), 146},
        {"no vertical sync", 75, 75, false, false, microseconds(1000), 75},
        {"too slow for the refresh, with vsync", 144, 144, true, true, microseconds(9000), 72},
        {"too slow for the refresh, by the clock", 144, 144, false, false, microseconds(9000), 1e6 / 9300},
        {"a rhythm of two refreshes, told nothing", 144, 0, true, true, microseconds(9000), 72},
        {"a 480 Hz monitor", 480, 480, true, true, microseconds(500), 480},
        // Drawing takes one refresh or two, by chance: the presents that skip one fit the refreshes too.
        {"drawing that takes one or two refreshes of a 360 Hz monitor told 60", 360, 60, true, true,
         microseconds(2000), 195, microseconds(3000), false, 0, 20},
        {"a 540 Hz monitor that says nothing of its rate", 540, 0, true, true, microseconds(500), 540},
        // By the clock at the told rate, and one picture more a second: now and then one is begun at once and
        // the next late, to see whether presents wait again. A score or so more are drawn at the start, while
        // that is found, and a few more where drawing varies by as much as a picture is late. Where drawing
        // takes most of the told refresh, there is less room for the one more.
        {"3 ms of drawing, and a vertical sync that does not wait", 144, 144, true, false, microseconds(3000),
         146},
        {"5 ms of drawing, and a vertical sync that does not wait", 60, 60, true, false, microseconds(5000),
         62},
        {"5 ms of drawing, and presents that do not wait at an untold rate", 75, 0, true, false,
         microseconds(5000), 62},
        {"drawing that varies, and a vertical sync that does not wait", 144, 144, true, false,
         microseconds(500), 146, microseconds(300)},
        {"drawing that varies by more than a part of the refresh", 144, 144, true, false, microseconds(1000),
         146, microseconds(1000)},
        {"4 ms of drawing that varies by up to 1.5 ms", 60, 60, true, false, microseconds(4000), 62,
         microseconds(1500)},
        {"4 ms of drawing that varies by up to 3 ms", 60, 60, true, false, microseconds(4000), 62,
         microseconds(3000)},
        {"drawing that varies, told nothing", 60, 0, true, false, microseconds(4000), 62, microseconds(3000)},
        {"5 ms of drawing that varies by up to 5 ms", 60, 60, true, false, microseconds(5000), 62,
         microseconds(5000)},
        {"drawing that varies by up to 5 ms, at an untold rate", 75, 0, true, false, microseconds(5000), 62,
         microseconds(5000)},
        {"10 ms of drawing that varies by up to 6 ms", 60, 60, true, false, microseconds(10000), 61,
         microseconds(6000)},
        {"3 ms of drawing that varies by up to 3.5 ms", 144, 144, true, false, microseconds(3000), 145,
         microseconds(3500)},
        {"drawing that varies by up to 5 ms, with presents that wait", 60, 60, true, true, microseconds(5000),
         60, microseconds(5000)},
        {"drawing that varies by most of the refresh, with presents that wait", 144, 144, true, true,
         microseconds(1000), 144, microseconds(4000)},
        {"10 ms of drawing on a busy machine, and a vertical sync that does not wait", 60, 60, true, false,
         microseconds(10000), 60.5, microseconds(3000), true},
        {"presents that do not wait on a busy machine",
         144,
         144,
         true,
         false,
         microseconds(1000),
         145,
         {},
         true},
        // A late picture that misses its refresh does not lose the line.
        {"drawing that takes most of the refresh, told wrong", 144, 60, true, true, microseconds(6000), 143},
        {"a picture 8 ms slower now and then, and presents that do not wait",
         60,
         60,
         true,
         false,
         microseconds(2000),
         62,
         {},
         false,
         30},
        // Before the line holds, what the latencies of presents that do not wait tell is not taken for the
        // refresh. Now and then the returns of this machine fit a line by chance for a while, which presents
        // that skip refreshes fit too, and a few more pictures are drawn at once meanwhile.
        {"drawing that varies by up to 6 ms on a busy machine, and presents that do not wait", 60, 60, true,
         false, microseconds(2000), 64, microseconds(6000), true, 0, 8},
        // Two slow pictures in a row look like presents that wait again, once or twice: then it takes more.
        {"two pictures 8 ms slower in a row now and then, and presents that do not wait",
         60,
         60,
         true,
         false,
         microseconds(2000),
         62,
         {},
         false,
         30,
         2,
         2},
    };
    for (const Machine& machine : machines) {
        for (unsigned seed = 1; seed <= kRuns; ++seed) {
            SCOPED_TRACE(testing::Message() << machine.name << ", run " << seed);
            test::VirtualDisplay display(machine.hertz, machine.waitsForVsync, machine.drawing);
            display.setSeed(seed);
            display.setDrawingSpread(machine.drawingSpread);
            if (machine.hiccups) display.setHiccups(0.2, microseconds(6500));
            Counted counted(display);
            counted.slowEvery = machine.slowEvery;
            counted.slowInARow = machine.slowInARow;
            counted.slowBy = machine.slowBy;
            FrameSchedule schedule(display, display.now(), machine.saidHertz, machine.saysVsync);
            const FramePacer::Time start = display.now();
            while (display.now() - start < 20s) schedule.drawNext(counted, [] { return false; });

            EXPECT_NEAR(static_cast<double>(counted.frames), 20 * 60, 2);
            EXPECT_NEAR(static_cast<double>(counted.shown.size()) / 20.0, machine.picturesASecond,
                        machine.within > 0 ? machine.within : machine.picturesASecond / 50);
        }
    }
}

TEST(FrameSchedule, NeverRunsAFrameTwiceNorShowsTheGameEarlierThanThePictureBefore) {
    using std::chrono::microseconds;
    struct Machine {
        const char* name;
        double hertz;
        double toldHertz;
        bool waits = true;
        microseconds drawing{1500};
        /// The display changes to this rate after 2 s.
        double laterHertz = 0;
        int slowEvery = 0;
        bool hiccups = false;
        /// The window is covered from 2 s to 4 s, and its presents do not wait meanwhile.
        bool covered = false;
        /// The game is paused at 3 s for so long.
        std::chrono::milliseconds pause{};
    };
    const Machine machines[] = {
        {"60 to 144 Hz", 60, 60, true, microseconds(1500), 144},
        {"144 to 60 Hz", 144, 144, true, microseconds(1500), 60},
        {"165 to 24 Hz, told nothing", 165, 0, true, microseconds(1500), 24},
        {"told right", 144, 144},
        {"told wrong", 144, 60},
        {"told nothing", 144, 0},
        {"slow pictures", 144, 60, true, microseconds(1500), 0, 37},
        {"late presents", 144, 60, true, microseconds(1500), 0, 0, true},
        {"slow pictures and late presents on a change of rate", 144, 60, true, microseconds(3000), 60, 23,
         true},
        {"presents that do not wait", 144, 144, false, microseconds(1000)},
        {"a window covered for a while, on a display slower than told", 60, 144, true, microseconds(1500), 0,
         0, false, true},
        // Few presents fit between the whiles paced by the clock: no picture after them is foretold ahead,
        // which would run the frames due by then at once or drop them.
        {"a window covered for a while, with slow pictures and late presents, where drawing takes three "
         "refreshes",
         240, 60, true, microseconds(9000), 0, 23, true, true},
        // The first picture after a pause is drawn for that moment, even where the refresh after one a told
        // refresh before it is earlier.
        {"paused, on a display faster than told", 144, 60, true, microseconds(1500), 0, 0, false, false,
         700ms},
        {"paused, with slow pictures and late presents, told nothing", 240, 0, true, microseconds(1500), 0,
         37, true, false, 300ms},
        {"paused, where presents do not wait", 144, 144, false, microseconds(1000), 0, 0, false, false,
         500ms},
    };
    // A line fitted anew to a few presents that do not wait may be counted in a step that they share by
    // chance, and foretell a picture frames ahead: that is rare, and these cases are run with more runs of
    // chance.
    for (const Machine& machine : machines) {
        for (unsigned seed = 1; seed <= 4 * kRuns; ++seed) {
            SCOPED_TRACE(testing::Message() << machine.name << ", run " << seed);
            test::VirtualDisplay display(machine.hertz, machine.waits, machine.drawing);
            display.setSeed(seed);
            if (machine.hiccups) display.setHiccups(0.2, microseconds(6500));
            Counted timed(display);
            timed.slowEvery = machine.slowEvery;
            timed.slowBy = microseconds(40000);
            const FramePacer::Time start = display.now();
            FrameSchedule schedule(display, start, machine.toldHertz, true);
            // After the pause, the game goes on from the frames that ran before it.
            FramePacer::Time resumed = start;
            double framesBefore = 0;
            // The run ends on a picture that was not slow: the game catches up with a slow one at the next.
            while (display.now() - start < 6s ||
                   (timed.slowEvery > 0 && timed.drawn % timed.slowEvery == 0)) {
                if (machine.laterHertz > 0 && display.now() - start >= 2s &&
                    display.period() == 1s / machine.hertz)
                    display.setHertz(machine.laterHertz);
                if (machine.covered)
                    display.setVsync(display.now() - start < 2s || display.now() - start >= 4s);
                if (machine.pause > 0s && resumed == start && display.now() - start >= 3s) {
                    // As where the window loses the focus: a picture of the last frame at its end, and none
                    // until the game resumes.
                    timed.render(1);
                    display.sleepUntil(display.now() + machine.pause);
                    framesBefore = static_cast<double>(timed.frames);
                    resumed = display.now();
                    schedule.restart();
                }
                schedule.drawNext(timed, [] { return false; });
            }
            // Each picture shows the game at the time it was drawn for: as far on as the time at which it was
            // shown, but for the refreshes by which that was foretold wrong. Frames that ran twice would put
            // it ahead for good.
            double earlier = -1, ahead = 0;
            int backward = 0, lastPictures = 0;
            for (const Counted::Picture& picture : timed.shown) {
                if (picture.gameFrames < earlier) ++backward;
                earlier = picture.gameFrames;
                if (display.now() - picture.at > 2s) continue;
                ahead += picture.gameFrames - framesBefore -
                         std::chrono::duration<double>(picture.at - resumed).count() * 60;
                ++lastPictures;
            }
            EXPECT_EQ(backward, 0);
            EXPECT_LT(ahead / lastPictures, 0.25) << "frames ahead over the last two seconds";
            // Slow pictures stall the game for less than the frames that it catches up.
            const double elapsed =
                framesBefore + std::chrono::duration<double>(display.now() - resumed).count() * 60;
            EXPECT_NEAR(static_cast<double>(timed.frames), elapsed, 1.5);
        }
    }
}

TEST(FrameSchedule, ShowsTheGameLittleBehindOnceAWindowShownAgainIsFoundToWaitAgain) {
    // A window covered from 2 s to 4 s, at 240 Hz told 60, where drawing takes three refreshes, one picture
    // in 23 is 40 ms slower and a fifth of the presents come back late. Once the pictures paced by the clock
    // show that presents wait again, the next is foretold from when the last was shown, not from when it was
    // drawn for: after a slow one, that was long before. Drawing that takes three refreshes foretells each
    // picture up to two of them early, and a present late by chance adds up to 6.5 ms: no picture but a slow
    // one shows the game more than two and a half frames behind the time at which it was shown.
    using std::chrono::microseconds;
    for (unsigned seed = 1; seed <= 4 * kRuns; ++seed) {
        SCOPED_TRACE(testing::Message() << "run " << seed);
        test::VirtualDisplay display(240, true, microseconds(9000));
        display.setSeed(seed);
        display.setHiccups(0.2, microseconds(6500));
        Counted timed(display);
        timed.slowEvery = 23;
        timed.slowBy = microseconds(40000);
        const FramePacer::Time start = display.now();
        FrameSchedule schedule(display, start, 60, true);
        double furthest = 0;
        while (display.now() - start < 6s) {
            display.setVsync(display.now() - start < 2s || display.now() - start >= 4s);
            schedule.drawNext(timed, [] { return false; });
            if (timed.drawn % timed.slowEvery == 0) continue;
            const Counted::Picture& shown = timed.shown.back();
            furthest = std::max(
                furthest, std::chrono::duration<double>(shown.at - start).count() * 60 - shown.gameFrames);
        }
        EXPECT_LT(furthest, 2.5);
    }
}

} // namespace
} // namespace platform
