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
}

} // namespace
} // namespace platform
