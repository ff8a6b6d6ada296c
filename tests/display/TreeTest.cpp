/*
 * Covers the object tree: adding, disposing and freeing, event bubbling, bounds, alpha, batching
 * and the fitting of the viewport. Disposing takes an object out of use at once, but its memory
 * lasts until the frame is over, so a running handler can finish. Drawing is checked through the
 * quads the fake renderer recorded, which are in pixels at twice the stage units.
 */
#include <gmock/gmock.h>

#include "display/StageFixture.h"

namespace display {
namespace {

using testing::ElementsAre;
using Tree = StageFixture;

// Writes its life into a log it only refers to, destructor included, so the log must outlive the
// object.
class Watched : public Container {
public:
    Watched(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    ~Watched() override { log_.push_back(name_ + " freed"); }

private:
    void onAddedToStage() override { log_.push_back(name_ + " added"); }
    void onDisposed() override { log_.push_back(name_ + " disposed"); }

    std::vector<std::string>& log_;
    std::string name_;
};

TEST_F(Tree, AHandlerMayDisposeOfItsOwnSceneWhichIsFreedAfterTheFrame) {
    std::vector<std::string> log;
    auto detached = std::make_unique<Watched>(log, "scene");
    // Nothing is logged while the scene is detached; both are reported as added, parent first,
    // when the scene joins the root.
    auto* panel = detached->add<Watched>(log, "panel");
    auto* scene = root.addChild(std::move(detached));
    scene->add<Clip>(frames(3), 60)->addToClock();
    EXPECT_THAT(log, ElementsAre("scene added", "panel added"));

    log.clear();
    // The guard ties the callback to the panel: called after the panel was freed, it must do
    // nothing.
    const auto late = panel->guarded([&] { log.push_back("late answer"); });
    scene->setFrameHandler([&] {
        scene->dispose();
        // A second dispose has no effect, so each object is logged as disposed once.
        scene->dispose();
        log.push_back("handler goes on");
    });
    // The scene's handler runs first and disposes of the panel too, so this one is not called even
    // in the same frame.
    panel->setFrameHandler([&] { log.push_back("panel stepped"); });
    step(2);
    late();

    // Children are disposed of before their parent, but freed after it, because the destructor
    // body of the parent runs before its base class lets go of the children.
    EXPECT_THAT(log, ElementsAre("panel disposed", "scene disposed", "handler goes on", "scene freed",
                                 "panel freed"));
    EXPECT_EQ(stage.clock().size(), 0U);
    EXPECT_EQ(stage.frameHandlerCount(), 0U);
    EXPECT_EQ(root.numChildren(), 0U);
}

TEST_F(Tree, AnEventBubblesOnPastWhatItsHandlerDisposedOf) {
    auto* scene = root.add<Container>();
    auto* button = place<Button>(*scene, {0, 0, 50, 50});
    std::vector<std::string> heard;
    scene->addEventListener<TriggeredEvent>([&](const auto&) { scene->dispose(); });
    // Disposing of the scene in its first listener silences its second one, while the event still
    // travels on to the root.
    scene->addEventListener<TriggeredEvent>([&](const auto&) { heard.push_back("scene"); });
    root.addEventListener<TriggeredEvent>([&](const auto&) { heard.push_back("root"); });

    touch(TouchPhase::Began, button->bounds().centre());
    touch(TouchPhase::Ended, {25, 25});

    EXPECT_THAT(heard, ElementsAre("root"));
}

TEST_F(Tree, BoundsIncludeHiddenAndMirroredChildrenAndOverlapIsStrict) {
    auto* group = root.add<Container>();
    group->setPosition({100, 100});
    place(*group, {0, 0, 10, 10})->visible = false;
    place(*group, {-5, 20, 10, 10})->scaleX = -2;

    // The mirrored child reaches from -25 to -5 and the hidden one from 0 to 10, so the group
    // spans 35 units from 100 - 25 = 75. Its right edge is 110, and a rectangle that merely
    // touches it does not overlap.
    EXPECT_EQ(group->bounds(), (Rect{75, 100, 35, 30}));
    EXPECT_FALSE(group->bounds().intersects({110, 100, 10, 10}));
    EXPECT_TRUE(group->bounds().intersects({109.9, 100, 10, 10}));
}

TEST_F(Tree, AlphaIsClampedOnEveryWriteAndInherited) {
    auto* group = root.add<Container>();
    group->alpha += 5;
    // The sum was cut to 1 on writing, so this gives 0.5 and not 5.5. The image likewise goes from
    // 0 to 0.5, and the product is 0.25.
    group->alpha -= 0.5;
    Image* image = place(*group, {0, 0, 10, 10});
    image->alpha = -3;
    image->alpha += 0.5;

    stage.render(1);
    EXPECT_EQ(fake.renderer.batches.at(0).at(0).alpha, 0.25);
}

TEST_F(Tree, ConsecutiveSpritesOfOnePageAreOneBatchInStackingOrder) {
    const auto other = test::FakeRenderer::makeSurface({64, 64});
    Image* first = place(root, {0, 0, 10, 10});
    // At x 450 it lies just past the right edge and must not be drawn; otherwise it would split
    // the two sprites of the first page.
    root.add<Image>(texture({10, 10}, other))->x = 450;
    place(*root.add<Container>(), {20, 0, 10, 10});
    root.add<Image>(texture({10, 10}, other));
    const auto batchSizes = [&] {
        stage.render(1);
        std::vector<std::size_t> sizes;
        for (const auto& batch : fake.renderer.batches) sizes.push_back(batch.size());
        return sizes;
    };

    EXPECT_THAT(batchSizes(), ElementsAre(2, 1));
    first->bringToFront();
    // Moved to the front, the first sprite is parted from its page mate by the other page, and
    // merging them would break the stacking order.
    EXPECT_THAT(batchSizes(), ElementsAre(1, 1, 1));
}

TEST_F(Tree, ARepeatedPictureIsDrawnCellByCellAndPieceByPiece) {
    const Pieces pieces = std::make_shared<std::vector<Piece>>(
        std::vector<Piece>{{{0, 0, 8, 8}, {2, 6, 4, 4}}, {{8, 0, 1, 1}, {6, 0, 10, 10}}});
    // Two columns share the 40 units, so a cell is 20 wide. The first piece is drawn at x 2 and
    // 22, which is 4 and 44 in pixels.
    root.add<Image>(std::make_shared<Region>(Region{"", page, pieces, {40, 10}, 2, 1}));
    stage.render(1);

    const auto& quads = fake.renderer.batches.at(0);
    ASSERT_EQ(quads.size(), 4U);
    EXPECT_EQ(quads[0].target, (Rect{4, 12, 8, 8}));
    // Index 2 is the first piece again, as all pieces of one cell come before the next cell.
    EXPECT_EQ(quads[2].target, (Rect{44, 12, 8, 8}));
    EXPECT_EQ(quads[3].source, (Rect{8, 0, 1, 1}));
    EXPECT_EQ(quads[3].target, (Rect{52, 0, 20, 20}));
}

TEST(Viewport, ShowsTheWholeStageCentred) {
    const struct {
        Size screen;
        bool pixelPerfect;
        Rect expected;
    } cases[] = {
        {{960, 540}, false, {75, 0, 810, 540}},
        {{900, 1000}, false, {0, 200, 900, 600}},
        {{1136, 640}, true, {118, 20, 900, 600}},
        {{400, 300}, true, {87, 75, 225, 150}},
    };
    for (const auto& c : cases) EXPECT_EQ(fitViewport({450, 300}, c.screen, c.pixelPerfect), c.expected);
}

} // namespace
} // namespace display
