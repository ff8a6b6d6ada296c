/*
 * Checks how text is broken and shrunk to fit a box, when it is rasterised and where it lands on
 * the screen. The layout is tested alone with a made-up measure, the rest through a rendered stage
 * whose fake renderer records its work.
 */
#include "display/StageFixture.h"

namespace display {
namespace {

using Text = StageFixture;

TEST(TextLayout, WrapsAndShrinksUntilItFits) {
    const struct {
        const char* text;
        Size box;
        std::vector<std::string> lines;
        double leastSize, mostSize;
    } cases[] = {
        {"one two three", {40, 30}, {"one two", "three"}, 10, 10},
        {"one\n\ntwo", {99, 99}, {"one", "", "two"}, 10, 10},
        {"low box", {99, 4}, {"low box"}, 10, 10},
        {"DEADLY BULLET", {52, 10}, {"DEADLY BULLET"}, 7.6, 8},
        {"10", {8, 30}, {"10"}, 7.6, 8},
    };
    // Every character is half an em wide. At size 10 "one two" takes 35 of the 40 units and the
    // full text would take 65, so it wraps. "DEADLY BULLET" is 6.5 em wide, and 52 / 6.5 gives the
    // upper limit of 8.
    const TextMeasure halfAnEm = [](const std::string& line) { return static_cast<double>(line.size()) / 2; };
    for (const auto& c : cases) {
        const TextLayout layout = layOutText(c.text, c.box, 10, halfAnEm);
        EXPECT_EQ(layout.lines, c.lines);
        EXPECT_GE(layout.fontSize, c.leastSize) << c.text;
        EXPECT_LE(layout.fontSize, c.mostSize) << c.text;
    }
}

TEST_F(Text, IsRasterisedAtItsSizeOnScreenAndOnlyWhenThatOrTheWordsChange) {
    const auto& rasterised = fake.renderer.rasterised;
    auto* field = root.add<TextField>(Size{100, 20}, "128", TextStyle{.size = 10});
    stage.render(1);
    // The same words, a move and a new alpha must all reuse the first raster.
    field->setText("128");
    field->x += 3.3;
    field->alpha = 0.5;
    stage.render(1);
    ASSERT_EQ(rasterised.size(), 1U);
    EXPECT_EQ(rasterised.back().font.pixelSize, 20);

    field->setText("129");
    stage.render(1);
    root.setScale(4);
    stage.render(1);
    ASSERT_EQ(rasterised.size(), 3U);
    // Size 10 at two pixels to the unit and a scale of 4 gives 80.
    EXPECT_EQ(rasterised.back().font.pixelSize, 80);
}

TEST_F(Text, IsAlignedInItsBox) {
    const struct {
        HAlign horizontal;
        VAlign vertical;
        Point centre;
    } cases[] = {
        {HAlign::Left, VAlign::Top, {20, 12}},
        {HAlign::Center, VAlign::Center, {100, 50}},
        {HAlign::Right, VAlign::Bottom, {180, 88}},
    };
    for (const auto& c : cases) {
        const TextStyle style{.size = 10, .hAlign = c.horizontal, .vAlign = c.vertical};
        auto* field = root.add<TextField>(Size{100, 50}, "four", style);
        stage.render(1);
        // The box is 200 × 100 pixels, so the corner cases mirror each other: 20 from the left
        // against 180, and 12 from the top against 88.
        EXPECT_EQ(fake.renderer.batches.at(0).at(0).target.centre(), c.centre);
        // Each field has to go before the next is rendered, or the first quad would still be the
        // old one.
        field->dispose();
    }
}

} // namespace
} // namespace display
