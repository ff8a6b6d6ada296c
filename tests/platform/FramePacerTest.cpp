#include <gtest/gtest.h>

#include "platform/FramePacer.h"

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
    // Asked again for an earlier time, it runs none of the frames that have run.
    EXPECT_EQ(pacer.takeDueFrames(kStart + 61s), 4);
    EXPECT_EQ(pacer.takeDueFrames(kStart + 60s), 0);
    EXPECT_EQ(pacer.takeDueFrames(kStart + 61s), 0);
    EXPECT_EQ(pacer.takeDueFrames(pacer.nextFrameAt()), 1);
}

TEST(FramePacer, APictureShowsTheGameUpToOneFrameBehind) {
    FramePacer pacer(kStart);
    pacer.takeDueFrames(kStart + 50ms);
    // Frame 4 began at 50 ms; at 60 ms the picture is three fifths of the way from frame 3 to it.
    EXPECT_DOUBLE_EQ(pacer.phaseAt(kStart + 60ms), 0.6);
    EXPECT_EQ(pacer.phaseAt(kStart + 40ms), 0);
    EXPECT_EQ(pacer.phaseAt(kStart + 80ms), 1);
}

} // namespace
} // namespace platform
