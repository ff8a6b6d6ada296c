#include <gtest/gtest.h>

#include "platform/FramePacer.h"
#include "support/VirtualDisplay.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr FramePacer::Time kStart{};

TEST(FramePacer, GivesSixtyFramesASecondOnAnyMonitor) {
    for (const int hertz : {30, 60, 144}) {
        FramePacer pacer(kStart);
        pacer.takeDueFrames(kStart);
        int frames = 0;
        for (int refresh = 1; refresh <= 600 * hertz; ++refresh) {
            frames += pacer.takeDueFrames(kStart + refresh * 1'000'000'000ns / hertz);
        }
        EXPECT_EQ(frames, 600 * 60) << hertz << " Hz";
    }
}

TEST(FramePacer, CatchesUpFourFramesAfterAStallAndNoneAfterARestart) {
    FramePacer pacer(kStart);
    EXPECT_EQ(pacer.takeDueFrames(kStart + 5s), 4);
    EXPECT_EQ(pacer.takeDueFrames(pacer.nextFrameAt() - 1ns), 0);
    EXPECT_EQ(pacer.takeDueFrames(pacer.nextFrameAt()), 1);

    pacer.restart(kStart + 60s);
    EXPECT_EQ(pacer.takeDueFrames(kStart + 60s), 1);
}

TEST(FramePacer, APictureShowsTheGameUpToOneFrameBehind) {
    FramePacer pacer(kStart);
    pacer.takeDueFrames(kStart + 50ms);
    // Frame 4 began at 50 ms; at 60 ms the picture is three fifths of the way from frame 3 to it.
    EXPECT_DOUBLE_EQ(pacer.phaseAt(kStart + 60ms), 0.6);
    EXPECT_EQ(pacer.phaseAt(kStart + 40ms), 0);
    EXPECT_EQ(pacer.phaseAt(kStart + 80ms), 1);
}

/// Counts the frames and the pictures, and presents on a virtual display.
struct Counted : Application {
    explicit Counted(test::VirtualDisplay& shownOn) : display(shownOn) {}

    void frame() override { ++frames; }
    void render(double) override {
        display.present();
        ++pictures;
    }
    void touch(const TouchInput&) override {}
    bool keyPressed(Key) override { return false; }
    void activate() override {}
    void deactivate() override {}
    void resize() override {}

    test::VirtualDisplay& display;
    int frames = 0;
    int pictures = 0;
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
    };
    const Machine machines[] = {
        {"a display that rounds its rate", 59.94, 60, true, true, microseconds(2000), 59.94},
        {"a display that says nothing of its rate", 60, 0, true, true, microseconds(2000), 60},
        {"a vertical sync that does not wait", 144, 144, true, false, microseconds(1000), 144},
        {"no vertical sync", 75, 75, false, false, microseconds(1000), 75},
        {"too slow for the refresh, with vsync", 144, 144, true, true, microseconds(9000), 72},
        {"too slow for the refresh, by the clock", 144, 144, false, false, microseconds(9000), 1e6 / 9300},
    };
    for (const Machine& machine : machines) {
        SCOPED_TRACE(machine.name);
        test::VirtualDisplay display(machine.hertz, machine.waitsForVsync, machine.drawing);
        Counted counted(display);
        FrameSchedule schedule(display, display.now(), machine.saidHertz, machine.saysVsync);
        const FramePacer::Time start = display.now();
        while (display.now() - start < 20s) schedule.drawNext(counted, [] { return false; });

        EXPECT_NEAR(counted.frames, 20 * 60, 2);
        EXPECT_NEAR(counted.pictures / 20.0, machine.picturesASecond, machine.picturesASecond / 50);
    }
}

} // namespace
} // namespace platform
