#include <fstream>

#include <gmock/gmock.h>

#include "BakeFixture.h"

namespace test {
namespace {

using bake::Json;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Atlas = BakeFixture;

TEST_F(Atlas, TrimsMarginsAndKeepsTheLayoutSize) {
    drawing("art/a.svg", R"(<rect id="dot" x="10" y="4" width="6" height="2" fill="red"/>)");
    bake(R"({"sources": ["a.svg"], "pictures": [
        {"name": "plain", "size": [40, 20], "draw": "dot"},
        {"name": "dense", "size": [40, 20], "draw": "dot", "density": 2, "repeat": [3, 1]},
        {"name": "empty", "size": [4, 2], "draw": "dot"}]})");

    EXPECT_EQ(region("plain")["trim"], Json({9, 3, 8, 4}));
    EXPECT_EQ(region("plain")["size"], Json({40, 20}));
    EXPECT_EQ(region("dense")["trim"], Json({9.5, 3.5, 7, 3}));
    EXPECT_EQ(region("dense")["source"][2], 14);
    EXPECT_EQ(region("dense")["size"], Json({120, 20}));
    EXPECT_EQ(region("dense")["repeat"], Json({3, 1}));
    EXPECT_EQ(region("empty"), Json::parse(R"({"size": [4, 2]})"));
}

TEST_F(Atlas, StoresStraightColoursThatReachPastEveryEdge) {
    drawing("art/a.svg", R"(<rect id="glass" width="4" height="8" fill="red" opacity=".2"/>)");
    bake(R"({"sources": ["a.svg"], "pictures": [{"name": "glass", "size": [8, 8], "draw": "glass"}]})");

    EXPECT_EQ(storedPixel("glass", 1, 1), 0x33ff0000U);
    EXPECT_EQ(storedPixel("glass", -2, -2), 0x33ff0000U);
    EXPECT_EQ(storedPixel("glass", 4, 1), 0x00ff0000U);
}

TEST_F(Atlas, StoresEqualFramesOnceEvenWhereTheyHaveMoved) {
    drawing("art/a.svg", R"(<rect id="dot" x="2" y="2" width="2" height="2"/>)");
    bake(R"({"sources": ["a.svg"], "pictures": [{"name": "slide_", "size": [20, 8], "draw": "dot",
        "motion": {"frames": 5, "hold": 2, "tracks": {"dot": {"x": [[0, 0], [4, 8, "linear"]]}}}}]})");

    const int lefts[] = {1, 1, 5, 5, 9};
    for (int frame = 0; frame < 5; ++frame) {
        const Json found = region("slide_000" + std::to_string(frame));
        EXPECT_EQ(found["trim"][0], lefts[frame]);
        EXPECT_EQ(found["source"], region("slide_0000")["source"]);
    }
    EXPECT_EQ(page(0).pixels.size(), 8U * 8U);
}

TEST_F(Atlas, SpillsOntoFurtherPagesAndRemovesThemWhenTheyAreNoLongerNeeded) {
    drawing("art/a.svg", R"(<rect id="wall" width="1100" height="1100"/>)");
    bake(R"({"sources": ["a.svg"], "pictures": [{"name": "{c}", "size": [1100, 1100], "draw": "wall",
        "set": {"wall": {"@fill": "{c}"}}, "each": [{"c": "red"}, {"c": "blue"}]}]})");
    EXPECT_EQ(index()["pages"].size(), 2U);
    EXPECT_EQ(pixel("red", 1099, 1099), RED);
    EXPECT_EQ(pixel("blue", 0, 0), BLUE);

    bake(R"({"sources": ["a.svg"], "pictures": [{"name": "small", "size": [2, 2], "draw": "wall"}]})");
    EXPECT_FALSE(std::filesystem::exists(root() / "assets_art/page1.png"));
}

TEST_F(Atlas, BakesEachScaleIntoItsOwnFolder) {
    drawing("art/a.svg", R"(<rect id="wall" width="40" height="20"/>)");
    write("art/3/atlas.json", R"({"scales": [1, 2], "sources": ["../a.svg"],
        "pictures": [{"name": "wall", "size": [40, 20], "draw": "wall"}]})");
    bake::run({root() / "assets/art/3", "--out", root()});

    EXPECT_EQ(index("assets_art/1x/3")["regions"]["wall"]["size"], Json({20, 10}));
    EXPECT_EQ(index("assets_art/1x/3")["regions"]["wall"]["source"], Json({2, 2, 20, 10}));
    EXPECT_EQ(index("assets_art/2x/3")["regions"]["wall"]["size"], Json({40, 20}));
}

TEST_F(Atlas, NamesEveryFileItReadInTheDepfile) {
    drawing("other/the rig.svg", R"(<g id="rig"/>)");
    write("other/base.json", R"({"sources": ["the rig.svg"]})");
    write("other/atlas.json",
          R"({"include": ["base.json"], "pictures": [{"name": "a", "size": [2, 2], "draw": "rig"}]})");
    bake(R"({"pictures": [{"name": "b", "like": {"from": "/other", "name": "a"}}]})");

    std::string depfile;
    std::getline(std::ifstream(root() / "stamp.d"), depfile, '\0');
    EXPECT_THAT(depfile, AllOf(HasSubstr("art/atlas.json"), HasSubstr("other/atlas.json"),
                               HasSubstr("other/base.json"), HasSubstr("other/the\\ rig.svg")));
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
        {"", R"({"draw": "lost"})", "atlas.json", "\"lost\""},
        {"", R"({"parts": {"part": "lost"}})", "atlas.json", "\"lost\""},
        {"", R"({"set": {"part": {"turn": 1}}})", "atlas.json", "unknown channel"},
        {"", R"({"motion": {"tracks": {"lost": {"x": 1}}}})", "atlas.json", "\"lost\""},
        {"", R"({"motion": "lost"})", "atlas.json", "unknown motion"},
        {"", R"({"each": [{}, {}]})", "atlas.json", "used twice"},
        {"", R"({"like": {"name": "a"}})", "atlas.json", "made from itself"},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(std::string(bad.svg) + bad.keys);
        drawing("art/a.svg", std::string(R"(<g id="part"/>)") + bad.svg);
        Json picture = {{"name", "a"}, {"size", {2, 2}}, {"draw", "part"}};
        picture.update(Json::parse(bad.keys));
        const Json manifest = {{"sources", {"a.svg"}}, {"pictures", Json::array({picture})}};
        EXPECT_THAT([&] { bake(manifest.dump()); },
                    ThrowsMessage<std::exception>(AllOf(HasSubstr(bad.file), HasSubstr(bad.complaint))));
    }
    EXPECT_THAT([&] { bake("{,}"); }, ThrowsMessage<std::exception>(HasSubstr("atlas.json")));
}

} // namespace
} // namespace test
