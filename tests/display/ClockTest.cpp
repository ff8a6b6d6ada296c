/*
 * Steps a stage tick by tick and compares clips, tweens and delayed calls with exact counts. Sixty
 * ticks make one second, so time is measured in steps and not by a real clock. Ticks made while
 * the stage is stopped don't count.
 */
#include "display/StageFixture.h"

namespace display {
namespace {

using AnimationClock = StageFixture;

TEST_F(AnimationClock, ClipsOfEveryRateStayExactForAnHour) {
    constexpr int kLength = 37;
    for (const int rate : {24, 40, 60, 120}) {
        auto* clip = root.add<Clip>(frames(kLength), rate);
        clip->addToClock();
        clip->visible = false;
        for (int tick = 1; tick <= 60 * 3600; ++tick) {
            step();
            // The expected frame comes from the whole tick count, so no rounding may pile up: at
            // 24 a second, tick 5 gives 120 / 60 = 2 and tick 93 gives 37, which wraps to 0.
            ASSERT_EQ(clip->currentFrame(), tick * rate / 60 % kLength) << rate << " a second, tick " << tick;
        }
        clip->dispose();
    }
}

TEST_F(AnimationClock, AOneShotPausesRewindsAndHoldsItsLastFrame) {
    auto* clip = root.add<Clip>(frames(5), 60);
    clip->loop = false;
    step(2);
    EXPECT_EQ(clip->currentFrame(), 0) << "it is not on the clock yet";

    clip->addToClock();
    // Adding it twice must not make it run at double speed, which would show frame 4 below instead
    // of 2.
    clip->addToClock();
    step(2);
    clip->pause();
    step(2);
    EXPECT_EQ(clip->currentFrame(), 2);

    clip->play();
    step(10);
    // Playing a finished one-shot leaves it on its last frame; only after stop() does it run from
    // 0 again.
    clip->play();
    step();
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_TRUE(clip->isComplete());

    clip->stop();
    step();
    EXPECT_EQ(clip->currentFrame(), 0);
    clip->play();
    step();
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(AnimationClock, TweensAndDelayedCallsStandStillWithTheStageAndEndWithTheirHandle) {
    double progress = 0;
    int calls = 0;
    const Subscription tween = stage.clock().tween(1, [&](double share) { progress = share; });
    const Subscription kept = stage.clock().delayCall(1, [&] { ++calls; });
    Subscription dropped = stage.clock().delayCall(1, [&] { calls += 100; });

    step(30);
    dropped = {};
    stage.stop();
    step(100);
    stage.start();
    // 30 + 29 ticks count and the 100 stopped ones don't, so everything is one tick short of its
    // second.
    step(29);
    EXPECT_DOUBLE_EQ(progress, 59.0 / 60);
    EXPECT_EQ(calls, 0);

    step(100);
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(stage.clock().size(), 0U);
}

} // namespace
} // namespace display
