/*
 * Sends touches to the stage and checks which object receives them and when a button triggers.
 * Listeners on the root record what bubbles up from the objects below, so an object needs no
 * listener of its own. Touches given straight to the stage wait for the next step, while the
 * fixture's touch() steps at once.
 */
#include <gmock/gmock.h>

#include "display/StageFixture.h"

namespace display {
namespace {

using enum TouchPhase;
using testing::ElementsAre;
using testing::Pair;

class Touch : public StageFixture {
protected:
    Touch() {
        root.addEventListener<TouchEvent>(
            [this](const TouchEvent& e) { seen.emplace_back(e.target, e.phase); });
        root.addEventListener<TriggeredEvent>([this](const TriggeredEvent&) { ++triggers; });
    }

    std::vector<std::pair<DisplayObject*, TouchPhase>> seen;
    int triggers = 0;
};

TEST_F(Touch, TheTopmostVisibleTouchableObjectWinsEvenWhenTransparent) {
    Image* below = place(root, {0, 0, 100, 100});
    auto* group = root.add<Container>();
    auto* text = group->add<TextField>(Size{50, 50}, "", TextStyle{});
    // Neither zero alpha nor an empty text takes an object out of the hit test; only the touchable
    // and visible flags do, and they cover the children too.
    text->alpha = 0;

    EXPECT_EQ(root.hitTest({10, 10}), text);
    group->touchable = false;
    EXPECT_EQ(root.hitTest({10, 10}), below);
    group->touchable = true;
    group->visible = false;
    EXPECT_EQ(root.hitTest({10, 10}), below);
}

TEST_F(Touch, FindsItsTargetThroughMirroringAZoomAndALetterbox) {
    stage.setViewport({75, 0, 810, 540});
    auto* zoomed = root.add<Container>();
    zoomed->setPosition({-400, -200});
    zoomed->setScale(4);
    Image* mirrored = place(*zoomed, {120, 80, 20, 10});
    mirrored->scaleX = mirrored->scaleY = -1;

    // It covers x 0 to 80 and y 80 to 120 of the stage.
    stage.touch({0, Began, {75 + 81 * 1.8, 100 * 1.8}});
    stage.touch({1, Began, {75 + 79 * 1.8, 121 * 1.8}});
    stage.touch({2, Began, {75 + 79 * 1.8, 81 * 1.8}});
    zoomed->add<Image>(texture({99, 99}));
    // Pixel 70 lies in the bar left of the viewport, where no object may be hit.
    stage.touch({3, Began, {70, 100}});
    step();

    EXPECT_THAT(seen, ElementsAre(Pair(mirrored, Began)));
}

TEST_F(Touch, StaysWithTheObjectItBeganOnUntilThatIsDisposedOf) {
    Image* left = place(root, {0, 0, 50, 50});
    Image* right = place(root, {50, 0, 50, 50});

    touch(Began, {10, 10}, 1);
    touch(Began, {60, 10}, 2);
    // Finger 1 is now over the right image but still belongs to the left one.
    touch(Moved, {60, 10}, 1);
    right->dispose();
    // The target of finger 2 is gone, so its release reaches nobody, not even the root.
    touch(Ended, {10, 10}, 2);
    touch(Ended, {60, 10}, 1);

    EXPECT_THAT(seen,
                ElementsAre(Pair(left, Began), Pair(right, Began), Pair(left, Moved), Pair(left, Ended)));
}

TEST_F(Touch, ATapBetweenTwoFramesIsHeldForOneFrame) {
    Image* pad = place(root, {0, 0, 50, 50});
    stage.touch({0, Began, {10, 10}});
    stage.touch({0, Ended, {10, 10}});

    // Both phases are already waiting, yet one step delivers only the first, so the press can be
    // seen for a frame.
    step();
    EXPECT_THAT(seen, ElementsAre(Pair(pad, Began)));
    step();
    EXPECT_EQ(seen.back().second, Ended);
}

TEST_F(Touch, AButtonTriggersOnlyOnAReleaseInsideItWhileItShows) {
    auto* button = place<Button>(root, {0, 0, 50, 50});
    const auto triggersWith = [&](const std::function<void()>& meanwhile, Point releaseAt) {
        triggers = 0;
        touch(Began, {25, 25});
        meanwhile();
        touch(Ended, releaseAt);
        return triggers;
    };

    EXPECT_EQ(triggersWith([] {}, {1, 49}), 1);
    EXPECT_EQ(triggersWith([] {}, {51, 25}), 0);
    // Sliding off and coming back still counts, because the place of the release decides.
    EXPECT_EQ(triggersWith([&] { touch(Moved, {200, 200}); }, {25, 25}), 1);
    // This case has to stay last, since it leaves the button hidden.
    EXPECT_EQ(triggersWith([&] { button->visible = false; }, {25, 25}), 0);
}

TEST_F(Touch, StoppingTheStageEndsHeldTouchesButTriggersNothing) {
    auto* button = place<Button>(root, {0, 0, 50, 50});
    touch(Began, {25, 25});
    stage.stop();
    // A touch that begins while the stage is stopped is dropped, and the later release of the
    // first finger finds its touch already ended.
    touch(Began, {25, 25}, 1);
    stage.start();
    touch(Ended, {25, 25});

    EXPECT_THAT(seen, ElementsAre(Pair(button, Began), Pair(button, Ended)));
    EXPECT_EQ(triggers, 0);
}

} // namespace
} // namespace display
