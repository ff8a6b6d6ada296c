/*
 * Steps the stage frame by frame, renders at a fraction of the way into the next frame, and
 * compares the drawn position with the one before and after the last step. Steady movement must be
 * drawn between the two, while jumps and objects that have just appeared must be drawn where they
 * are. The frame handlers make the movements, and the fake renderer records the resulting quads in
 * units of half a stage unit.
 */
#include <functional>
#include <string>

#include <gmock/gmock.h>

#include "display/StageFixture.h"

namespace display {
namespace {

using Blend = StageFixture;

struct Case {
    std::string name;
    double parentScale = 1;
    /// The frames before the last: the picture moves from x = 100 by 4 units in the first, and then as this
    /// says in each.
    std::function<void(Image& picture)> before;
    /// The last frame.
    std::function<void(Container& parent, Image& picture)> last;
    /// Where a picture drawn a quarter of the way into the next frame shows it, in stage units.
    double drawnX;
    // Two are needed where the last step is judged against an earlier fast one that has already
    // repeated.
    int framesBefore = 1;
};

TEST_F(Blend, WhatMovedSteadilyIsDrawnOnItsWayAndWhatAppearedOrJumpedWhereItIs) {
    const auto still = [](Image&) {};
    // The first step leads to x = 104, so a further 8 drawn at a quarter gives 104 + 2 = 106. With
    // the parent moving from 0 to -4 at half size, both movements blend: -1 + 53 = 52. A step from
    // 216 by 100 after steps of 56 still counts as movement and gives 241. The wrap to 20 keeps
    // the last step of 4 and is drawn three quarters of it behind, at 17.
    const Case cases[] = {
        {"a steady step", 1, still, [](Container&, Image& p) { p.x += 8; }, 106},
        {"steady in a moving parent of half the size", 0.5, still,
         [](Container& parent, Image& p) {
             parent.x -= 4;
             p.x += 8;
         },
         -1 + 106 * 0.5},
        {"a long step that is short on the stage", 0.5, still, [](Container&, Image& p) { p.x += 40; },
         (104 + 10) * 0.5},
        {"a fast start, which shows when its step repeats", 1, [](Image& p) { p.x += 56; },
         [](Container&, Image& p) { p.x += 60; }, 160 + 15},
        {"speeding up by less than its step", 1, [](Image& p) { p.x += 56; },
         [](Container&, Image& p) { p.x += 100; }, 216 + 25, 2},
        {"stopping from a fast step", 1, [](Image& p) { p.x += 56; }, [](Container&, Image&) {}, 216, 2},
        {"a jump from standing, as short as any in the game", 1, [](Image& p) { p.x -= 4; },
         [](Container&, Image& p) { p.x += 40; }, 140},
        {"a wrap, which scrolls on by its last step", 1, still, [](Container&, Image& p) { p.x = 20; },
         20 - 3},
        {"shown again", 1, [](Image& p) { p.visible = false; },
         [](Container&, Image& p) {
             p.visible = true;
             p.x += 8;
         },
         112},
        {"faded in from nothing", 1, [](Image& p) { p.alpha = 0; },
         [](Container&, Image& p) {
             p.alpha = 1;
             p.x += 8;
         },
         112},
        {"grown to less than twice its size", 1, still,
         [](Container&, Image& p) {
             p.setScale(1.9);
             p.x += 8;
         },
         106},
        {"grown to more than twice its size", 1, still,
         [](Container&, Image& p) {
             p.setScale(2.1);
             p.x += 8;
         },
         112},
        {"mirrored", 1, still,
         [](Container&, Image& p) {
             p.scaleX = -1;
             p.x += 8;
         },
         112},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* parent = root.add<Container>();
        parent->setScale(c.parentScale);
        Image* picture = place(*parent, {100, 0, 10, 10});
        // Lets the picture stand for one frame before it moves; without this it would count as
        // having just appeared.
        step();
        int frame = 0;
        picture->setFrameHandler([&] {
            // The first frame makes this move and the case's own change together, so a change of
            // 56 amounts to a step of 60.
            if (++frame == 1) picture->x += 4;
            if (frame <= c.framesBefore) {
                c.before(*picture);
            } else if (frame == c.framesBefore + 1) {
                c.last(*parent, *picture);
            }
        });
        step(c.framesBefore + 1);

        stage.render(0.25);
        // Dividing by two turns the renderer's coordinates into stage units.
        EXPECT_DOUBLE_EQ(fake.renderer.batches.at(0).at(0).target.x / 2, c.drawnX);
        // At the end of the way it is shown as the last frame left it.
        stage.render(1);
        EXPECT_DOUBLE_EQ(fake.renderer.batches.at(0).at(0).target.x / 2,
                         parent->x + picture->x * c.parentScale);
        // Removes the picture along with its handler, which refers to locals of this round, and
        // leaves the stage empty so that the next case finds its quad first.
        parent->dispose();
    }
}

TEST_F(Blend, AnObjectThatCameWithTheLastFrameOrAfterItIsDrawnWhereItIs) {
    Image* old = place(root, {0, 0, 10, 10});
    int frame = 0;
    old->setFrameHandler([&] {
        old->x += 4;
        // Added while the last frame runs, so it has no earlier position to blend from.
        if (++frame == 2) place(root, {200, 0, 10, 10});
    });
    step(2);
    // As a page that a touch handler builds between frames.
    place(root, {300, 0, 10, 10});

    stage.render(0.5);
    std::vector<double> drawn;
    for (const auto& quad : fake.renderer.batches.at(0)) drawn.push_back(quad.target.x / 2);
    // The old picture went from 4 to 8 in the last frame and is drawn halfway, at 6. The other two
    // stay at their places.
    EXPECT_THAT(drawn, testing::ElementsAre(6, 200, 300));
}

} // namespace
} // namespace display
