/*
 * Bakes small hand-written drawings into atlas pages in a temporary folder and checks what lands
 * on disk. A test writes SVG sources and a JSON manifest, runs the baker, and then reads the
 * index, the packed pages or a loose picture back through the fixture. The checks cover where
 * pieces lie in the layout, how enlarged pixels blend, how much page area is spent, and which file
 * an error names. Expected numbers follow from the shapes in the drawings, so changing a shape
 * means working them out again.
 */
#include <fstream>
#include <memory>

#include <cairo.h>
#include <gmock/gmock.h>

#include "BakeFixture.h"

namespace test {
namespace {

using bake::Json;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Atlas = BakeFixture;

/// The x, y, width and height that a region's only piece is stretched over.
Json targetOf(const Json& region) {
    // A picture cut into several pieces fails here, so a test may use this only where the shape is
    // small or plain enough to stay whole.
    EXPECT_EQ(piecesOf(region).size(), 1U);
    const Piece piece = piecesOf(region).at(0);
    return {piece[4], piece[5], piece[6] - piece[4], piece[7] - piece[5]};
}

/// The largest difference in a channel of two straight-alpha bitmaps, as far as it shows.
int worstDifference(const bake::Bitmap& first, const bake::Bitmap& second) {
    // Colour counts in proportion to alpha, so two fully transparent pixels are equal whatever
    // colour they carry. For 0x80ff0000 red shows as 255 * 128 / 255 = 128. Setting the top byte
    // to 255 first makes the alpha channel itself come out as plain alpha.
    const auto showing = [](uint32_t pixel, int shift) {
        return int((pixel | 0xff000000) >> shift & 255) * int(pixel >> 24) / 255;
    };
    int worst = 0;
    for (size_t i = 0; i < first.pixels.size(); ++i) {
        for (const int shift : {0, 8, 16, 24})
            worst = std::max(worst,
                             std::abs(showing(first.pixels[i], shift) - showing(second.pixels.at(i), shift)));
    }
    return worst;
}

/// Stripes too fine to be thinned, and slanted so that no two rows are alike.
constexpr const char* kStripes =
    R"(<linearGradient id="stripes" gradientUnits="userSpaceOnUse" x2="2.3" y2="1.7"
    spreadMethod="reflect"><stop stop-color="red"/><stop offset="1" stop-color="blue"/></linearGradient>)";

// A piece reaches half a page pixel past its shape. The dot at 10, 4 of 6 by 2 thus covers 9.5,
// 3.5, 7, 3 at density 1, but 9.75, 3.75, 6.5, 2.5 at density 2, where half a page pixel is a
// quarter unit.
TEST_F(Atlas, LeavesMarginsOutAndKeepsTheLayoutSize) {
    drawing("art/a.svg", R"(<rect id="dot" x="10" y="4" width="6" height="2" fill="red"/>)");
    bake(R"({"sources": ["a.svg"], "pictures": [
        {"name": "plain", "size": [40, 20], "draw": "dot"},
        {"name": "dense", "size": [40, 20], "draw": "dot", "density": 2, "repeat": [3, 1]},
        {"name": "cropped", "size": [12, 20], "draw": "dot"},
        {"name": "empty", "size": [4, 2], "draw": "dot"}]})");

    EXPECT_EQ(targetOf(region("plain")), Json({9.5, 3.5, 7, 3}));
    EXPECT_EQ(region("plain")["size"], Json({40, 20}));
    EXPECT_EQ(targetOf(region("dense")), Json({9.75, 3.75, 6.5, 2.5}));
    // The layout size takes in the repeat but not the density: 40 * 3 = 120 wide.
    EXPECT_EQ(region("dense")["size"], Json({120, 20}));
    EXPECT_EQ(region("dense")["repeat"], Json({3, 1}));
    // The canvas ends at 12, so the piece is cut there without a margin: 12 - 9.5 = 2.5 wide.
    EXPECT_EQ(targetOf(region("cropped")), Json({9.5, 3.5, 2.5, 3}));
    // The dot lies wholly outside a canvas 4 wide, which leaves a region with a size but neither
    // page nor pieces.
    EXPECT_EQ(region("empty"), Json::parse(R"({"size": [4, 2]})"));
}

TEST_F(Atlas, EnlargesWithoutAHaloOrAFadeAtTheEdgeOfTheCanvas) {
    drawing("art/a.svg", R"(<rect id="glass" width="4" height="8" fill="red" opacity=".2"/>)");
    bake(R"({"sources": ["a.svg"], "pictures": [{"name": "glass", "size": [8, 8], "draw": "glass"}]})");

    const bake::Bitmap enlarged = shown("glass", 2);
    // An opacity of .2 is 51, or 0x33. It must hold right up to the canvas edge, where there is no
    // neighbour to blend with.
    EXPECT_EQ(enlarged.at(0, 0), 0x33ff0000U);
    EXPECT_EQ(enlarged.at(0, 15), 0x33ff0000U);
    // The centre of enlarged pixel 8 is at 4.25, three quarters of the way from the last red pixel
    // centre at 3.5 to the clear one at 4.5. Alpha falls to 51 / 4, about 13 or 0x0d, while the
    // colour must stay pure red.
    EXPECT_EQ(enlarged.at(8, 4), 0x0dff0000U);
}

TEST_F(Atlas, EnlargesWithoutAFringeWhereAFaintShadeMeetsAShape) {
    drawing("art/a.svg", R"(<g id="leaf"><rect width="8" height="8" opacity=".02"/>
        <rect width="4" height="8" fill="lime"/></g>)");
    bake(R"({"sources": ["a.svg"], "pictures": [{"name": "leaf", "size": [8, 8], "draw": "leaf"}]})");

    // This pixel's centre is at 3.75, a quarter of the way from lime into the faint black. Mixing
    // the colours without regard to alpha would darken green to about 191. Alpha is masked off
    // because just the colour matters here.
    EXPECT_EQ(shown("leaf", 2).at(7, 4) & 0xffffff, 0x00ff00U);
}

TEST_F(Atlas, GivesAPictureBackFromAFractionOfItsPixels) {
    // The glow, the flat band and the empty ground leave room for saving, while the striped ring
    // does not. The single pixel of #00f000 differs from the lime around it by 15, so losing it
    // would break the limit of 3 below.
    drawing("art/a.svg", kStripes + std::string(R"svg(
        <radialGradient id="glow"><stop stop-color="gold"/><stop offset="1" stop-color="teal" stop-opacity="0"/>
        </radialGradient>
        <g id="scene"><circle cx="150" cy="150" r="140" fill="url(#glow)"/>
            <rect y="310" width="600" height="90" fill="lime"/>
            <circle cx="450" cy="150" r="120" fill="none" stroke="url(#stripes)" stroke-width="6"/>
            <rect x="300" y="350" width="1" height="1" fill="#00f000"/></g>)svg"));
    bake(
        R"({"sources": ["a.svg"], "pictures": [{"name": "scene", "size": [600, 400], "draw": "scene", "loose": true}]})");

    // The loose file holds the picture whole and serves as the reference for the one put together
    // from pieces.
    EXPECT_LE(worstDifference(shown("scene"), readPicture("scene.tga.zst")), 3);
    EXPECT_LT(page(0).pixels.size(), 600U * 400U / 5);
}

TEST_F(Atlas, WritesAPictureWholeAsAPngAtItsDensity) {
    drawing("art/a.svg", R"(<g id="flag"><rect width="4" height="8" fill="red"/>
        <rect x="4" width="4" height="8" fill="blue" opacity=".5"/></g>)");
    bake(R"({"sources": ["a.svg"], "pictures": [{"name": "flag", "size": [8, 8], "draw": "flag", "density": 2,
        "loose": "png"}]})");

    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> png(
        cairo_image_surface_create_from_png((root() / "assets_art/flag.png").c_str()), cairo_surface_destroy);
    // Cairo reports a file it cannot read through the status of the surface, not through a null
    // pointer, so this has to come before the size and the pixels are used.
    ASSERT_EQ(cairo_surface_status(png.get()), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_image_surface_get_width(png.get()), 16);
    ASSERT_EQ(cairo_image_surface_get_height(png.get()), 16);
    const auto pixel = [&](int x, int y) {
        // The stride is in bytes and may exceed four times the width, so the row is found before
        // the cast to pixels.
        const auto* row =
            cairo_image_surface_get_data(png.get()) + y * cairo_image_surface_get_stride(png.get());
        return reinterpret_cast<const uint32_t*>(row)[x];
    };
    EXPECT_EQ(pixel(3, 3), kRed);
    // Cairo keeps colour premultiplied: blue at half opacity is 0x80 in both alpha and blue,
    // unlike the straight alpha of the baked pages.
    EXPECT_EQ(pixel(12, 12), 0x80000080U);
    EXPECT_FALSE(std::filesystem::exists(root() / "assets_art/flag.tga.zst"));
}

TEST_F(Atlas, StoresEqualFramesOnceEvenWhereTheyHaveMoved) {
    drawing("art/a.svg", R"(<rect id="dot" x="2" y="2" width="2" height="2"/>)");
    bake(R"({"sources": ["a.svg"], "pictures": [{"name": "slide_", "size": [20, 8], "draw": "dot",
        "motion": {"frames": 5, "hold": 2, "tracks": {"dot": {"x": [[0, 0], [4, 8, "linear"]]}}}}]})");

    // With a hold of 2 the five frames show the motion at 0, 0, 2, 2 and 4. The dot moves 2 units
    // a frame from x = 2, and half a pixel of margin comes off its left edge: 2 + 4 - 0.5 = 5.5
    // for frame 2.
    const double lefts[] = {1.5, 1.5, 5.5, 5.5, 9.5};
    for (int frame = 0; frame < 5; ++frame)
        EXPECT_EQ(targetOf(region("slide_000" + std::to_string(frame)))[0], lefts[frame]);
    // One copy of the 2 by 2 dot with a pixel around it serves all five frames.
    EXPECT_EQ(page(0).pixels.size(), 4U * 4U);
}

TEST_F(Atlas, StoresWhatStandsStillInAClipOnce) {
    drawing("art/a.svg",
            kStripes + std::string(R"svg(<rect id="wall" width="200" height="200" fill="url(#stripes)"/>
        <rect id="fly" x="10" y="10" width="2" height="2" fill="lime"/>)svg"));
    bake(R"({"sources": ["a.svg"], "pictures": [{"name": "room_", "size": [200, 200], "draw": ["wall", "fly"],
        "motion": {"frames": 10, "tracks": {"fly": {"x": [[0, 0], [9, 18, "linear"]]}}}}]})");

    // The fly moves 2 units a frame, so in frame 9 it is at 10 + 18 = 28. The wall must show again
    // where it started.
    EXPECT_EQ(pixel("room_0009", 28, 10), kLime);
    EXPECT_NE(pixel("room_0009", 10, 10), kLime);
    // Ten separate copies of the striped wall would take ten times 200 * 200 pixels.
    EXPECT_LT(page(0).pixels.size(), 2U * 200U * 200U);
}

TEST_F(Atlas, SpillsOntoFurtherPagesAndRemovesThemWhenTheyAreNoLongerNeeded) {
    drawing("art/a.svg", kStripes + std::string(R"(<rect id="wall" width="900" height="900" fill="blue"/>)"));
    // The raw string needs a delimiter of its own, since the gradient reference contains a bracket
    // followed by a quote, which would end a plain one.
    bake(R"json({"sources": ["a.svg"], "pictures": [
        {"name": "striped", "size": [900, 900], "draw": "wall", "set": {"wall": {"@fill": "url(#stripes)"}}},
        {"name": "blue", "size": [2, 2], "draw": "wall"}]})json");
    EXPECT_EQ(index()["pages"].size(), 2U);
    EXPECT_EQ(pixel("blue", 0, 0), kBlue);

    // The second bake goes to the same output folder, so the page left by the first must be
    // deleted and not merely dropped from the index.
    bake(R"({"sources": ["a.svg"], "pictures": [{"name": "small", "size": [2, 2], "draw": "wall"}]})");
    EXPECT_FALSE(std::filesystem::exists(root() / "assets_art/page1.tga.zst"));
}

TEST_F(Atlas, BakesEachScaleIntoItsOwnFolder) {
    drawing("art/a.svg", R"(<rect id="wall" width="40" height="20"/>)");
    write("art/3/atlas.json", R"({"scales": [1, 2], "sources": ["../a.svg"],
        "pictures": [{"name": "wall", "size": [40, 20], "draw": "wall"}]})");
    // Calls the baker directly because the fixture's helper bakes the folder "art" itself, and the
    // scale folders appear only for this nested one.
    bake::run({root() / "assets/art/3", "--out", root()});

    // The manifest's sizes belong to scale 2, so scale 1 gets half of 40 by 20.
    EXPECT_EQ(index("assets_art/1x/3")["regions"]["wall"]["size"], Json({20, 10}));
    EXPECT_EQ(targetOf(index("assets_art/1x/3")["regions"]["wall"]), Json({0, 0, 20, 10}));
    EXPECT_EQ(index("assets_art/2x/3")["regions"]["wall"]["size"], Json({40, 20}));
}

TEST_F(Atlas, NamesEveryFileItReadAndItsIndexInTheDepfile) {
    drawing("other/the rig.svg", R"(<g id="rig"/>)");
    write("other/base.json", R"({"sources": ["the rig.svg"]})");
    write("other/atlas.json",
          R"({"include": ["base.json"], "pictures": [{"name": "a", "size": [2, 2], "draw": "rig"}]})");
    // The manifest reaches the other files by a chain: "like" leads to other/atlas.json, which
    // includes base.json, which names the drawing. A file missing from the depfile would not
    // trigger a new bake when it changes.
    bake(R"({"pictures": [{"name": "b", "like": {"from": "/other", "name": "a"}}]})");

    std::string depfile;
    // Reading up to a null character takes in the whole file, line breaks included.
    std::getline(std::ifstream(root() / "stamp.d"), depfile, '\0');
    EXPECT_THAT(depfile, AllOf(HasSubstr("art/atlas.json"), HasSubstr("other/atlas.json"),
                               HasSubstr("other/base.json"), HasSubstr("other/the\\ rig.svg"),
                               HasSubstr("assets_art/index.json")));
}

TEST_F(Atlas, RefusesABadSourceAndNamesItsFile) {
    struct Case {
        const char* svg;
        const char* keys;
        const char* file;
        const char* complaint;
    };
    const Case cases[] = {
        {"\n<g>", "{}", "a.svg:2", "mismatch"},
        {R"(<g id="part"/>)", "{}", "a.svg", "used twice"},
        {R"(<use id="b" href="#lost"/>)", R"({"draw": "b"})", "a.svg", "\"lost\""},
        {R"svg(<g id="b" fill="url(#lost)"/>)svg", R"({"draw": "b"})", "a.svg", "\"lost\""},
        {R"(<g id="b"><use href="#b"/></g>)", R"({"draw": "b"})", "a.svg", "contains itself"},
        {"", R"({"sources": ["lost.svg"]})", "lost.svg", "cannot be read"},
        {"", R"({"colour": 1})", "atlas.json", "\"colour\""},
        {"", R"({"size": [3, 2]})", "atlas.json", "even"},
        {"", R"({"density": 3000})", "atlas.json", "larger than a page"},
        {"", R"({"draw": null})", "atlas.json", "nothing to \"draw\""},
        {"", R"({"draw": "lost"})", "atlas.json", "\"lost\""},
        {"", R"({"parts": {"part": "lost"}})", "atlas.json", "\"lost\""},
        {"", R"({"set": {"part": {"turn": 1}}})", "atlas.json", "unknown channel"},
        {"", R"({"motion": {"tracks": {"lost": {"x": 1}}}})", "atlas.json", "\"lost\""},
        {"", R"({"motion": "lost"})", "atlas.json", "unknown motion"},
        {"", R"({"each": [{}, {}]})", "atlas.json", "used twice"},
        {"", R"({"like": {"name": "a"}})", "atlas.json", "made from itself"},
        {"", R"({"loose": "jpg"})", "atlas.json", "\"png\""},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(std::string(bad.svg) + bad.keys);
        drawing("art/a.svg", std::string(R"(<g id="part"/>)") + bad.svg);
        // A braced list becomes an object if every element is a pair led by a string, and an array
        // otherwise, so the size stays an array.
        Json picture = {{"name", "a"}, {"size", {2, 2}}, {"draw", "part"}};
        picture.update(Json::parse(bad.keys));
        const Json manifest = {{"sources", {"a.svg"}}, {"pictures", Json::array({picture})}};
        EXPECT_THAT([&] { bake(manifest.dump()); },
                    ThrowsMessage<std::exception>(AllOf(HasSubstr(bad.file), HasSubstr(bad.complaint))));
    }
    // A manifest that does not parse at all must be named as well.
    EXPECT_THAT([&] { bake("{,}"); }, ThrowsMessage<std::exception>(HasSubstr("atlas.json")));
}

} // namespace
} // namespace test
