/*
 * Evaluates motion tracks at chosen frames and compares the resulting channel values, then checks
 * which frame a held motion draws.
 */
#include <gtest/gtest.h>

#include "bake/Motion.h"

namespace bake {
namespace {

TEST(Motion, GivesEachChannelItsValueAtAFrame) {
    struct Case {
        const char* channels;
        bool loop;
        double frame;
        Json expected;
    };
    // The easing belongs to the key being approached. Without one, a quarter of the way gives 3/16
    // - 2/64 = 0.15625, and 32 times that is 5. In a loop of 8 frames, frame 7 is a quarter of the
    // way from key 6 round to key 2, so 50 falls to 40. An offset of 2 reads frame 1 as frame 7.
    // Paths with unlike commands, and names, hold the earlier key.
    const Case cases[] = {
        {R"({"x": [[2, 10], [6, 50, "linear"]]})", false, 0, 10},
        {R"({"x": [[2, 10], [6, 50, "linear"]]})", false, 3, 20},
        {R"({"x": [[2, 10], [6, 50, "linear"]]})", false, 7, 50},
        {R"({"x": [[0, 0], [4, 32]]})", false, 1, 5},
        {R"({"x": [[0, 0], [4, 32, "in"]]})", false, 2, 8},
        {R"({"x": [[0, 0], [4, 32, "step"]]})", false, 3, 0},
        {R"({"x": [[2, 10, "linear"], [6, 50]]})", true, 7, 40},
        {R"({"x": [[2, 10, "linear"], [6, 50]]})", true, 1, 20},
        {R"({"x": [[0, 0], [8, 80, "linear"]], "offset": 2})", true, 1, 70},
        {R"({"x": [[0, 0], [2, 20]], "period": 4})", false, 6, 20},
        {R"({"@fill": [[0, "#000010"], [2, "#2040f0"]]})", false, 1, "#102080"},
        {R"({"@d": [[0, "M0 0l2-2"], [2, "M4,1 l 4 4"]]})", false, 1, "M2 0.5l3 1"},
        {R"({"@d": [[0, "M0 0h2"], [2, "M0 0v4"]]})", false, 1, "M0 0h2"},
        {R"({"href": [[0, "eye1"], [2, "eye3"]]})", false, 1, "eye1"},
    };
    for (const Case& test : cases) {
        const Json tracks = {{"part", Json::parse(test.channels)}};
        Pose pose;
        Motion({{"frames", 8}, {"loop", test.loop}, {"tracks", tracks}}).applyTo(pose, test.frame);
        EXPECT_EQ(pose["part"].begin()->second, test.expected) << test.channels << " at " << test.frame;
    }
}

TEST(Motion, AHeldOneShotStillEndsOnItsLastKeys) {
    const Motion motion(Json{{"frames", 6}, {"hold", 4}});
    // Frames 0 to 3 share drawing 0 and frame 4 starts the next hold, but the last frame is drawn
    // as itself.
    EXPECT_EQ(motion.drawingAt(3), 0);
    EXPECT_EQ(motion.drawingAt(4), 4);
    EXPECT_EQ(motion.drawingAt(5), 5);
}

} // namespace
} // namespace bake
