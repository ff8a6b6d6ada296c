/*
 * Draws surfaces into an offscreen renderer and compares the bytes read back from it. Each test
 * takes a reference picture, makes sure that it is not blank, then draws the same content by
 * another route and expects identical bytes.
 */
#include <algorithm>
#include <vector>

#include <gmock/gmock.h>

#include "support/OffscreenRenderer.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = BRAKKO_ASSET_DIR;

std::vector<std::uint8_t> drawn(test::OffscreenRenderer& renderer, const Surface& surface) {
    const Size size = surface.size();
    // Both rectangles are the same, so the surface is drawn unscaled from the corner; what exceeds
    // the 300 by 100 frame is not seen.
    const Quad whole{{0, 0, size.width, size.height}, {0, 0, size.width, size.height}};
    renderer.beginFrame({0, 0, 300, 100}, true);
    renderer.draw(surface, std::span(&whole, 1));
    renderer.endFrame();
    const SdlPixels pixels = renderer.pixels();
    const auto* start = static_cast<const std::uint8_t*>(pixels->pixels);
    // Pitch times height takes in any padding at the row ends. The bytes are copied into the
    // vector before `pixels`, which owns them, goes out of scope.
    return {start, start + static_cast<std::size_t>(pixels->pitch) * pixels->h};
}

// A scene that begins to load gives back what the last one left, fonts included.
TEST(SdlRenderer, DrawsTheSameTextAfterANewSceneHasBegunToLoad) {
    test::OffscreenRenderer renderer({300, 100});
    const TextBlock block{.font = {kAssets / "fonts/Play-Bold.ttf", 30},
                          .lines = {{"Brakko 128", {10, 50}}},
                          .size = {300, 100},
                          .color = 0xFFCC00,
                          .outlineColor = 0x202020,
                          .outlineWidth = 3};
    const std::vector<std::uint8_t> before = drawn(renderer, *renderer.rasterise(block));
    // Without this, two blank pictures would count as equal.
    ASSERT_TRUE(std::ranges::any_of(before, [](std::uint8_t byte) { return byte != 0; }));

    const auto page = renderer.loadSurface(kAssets / "assets_loading/page0.tga.zst");
    EXPECT_GT(page->size().width, 0);
    EXPECT_EQ(drawn(renderer, *renderer.rasterise(block)), before);
}

// A page that was unpacked ahead looks the same as one read from its file.
TEST(SdlRenderer, DrawsAPageThatWasUnpackedAheadAsItsFile) {
    const fs::path file = kAssets / "assets_intro/page0.tga.zst";
    const auto pixelsOfPage = [&](UnpackAhead* ahead) {
        // A new renderer for each call keeps the second picture from being served by anything the
        // first one loaded.
        test::OffscreenRenderer renderer({300, 100}, ahead);
        return drawn(renderer, *renderer.loadSurface(file));
    };
    const std::vector<std::uint8_t> expected = pixelsOfPage(nullptr);
    ASSERT_TRUE(std::ranges::any_of(expected, [](std::uint8_t byte) { return byte != 0; }));

    UnpackAhead ahead({file});
    EXPECT_EQ(pixelsOfPage(&ahead), expected);
    // The renderer must have taken the unpacked page, so none is left. Equal pictures alone would
    // not show that, as reading the file gives them too.
    EXPECT_FALSE(ahead.take(file));
}

} // namespace
} // namespace platform
