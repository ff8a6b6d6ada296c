/*
 * Bakes small rigs and looks at single pixels or at the box of what shows, to pin down how parts,
 * poses, inserted pictures, clips and motions combine. A test lays out shapes so that a wrong
 * order of transforms, a lost override or a leaking style changes a pixel it looks at. The boxes
 * carry one spare pixel on each side, cut off at the canvas.
 */
#include "BakeFixture.h"

namespace test {
namespace {

using Drawing = BakeFixture;

TEST_F(Drawing, ACostumeReplacesPartsWhereverTheyStandAndPartsFillSlots) {
    drawing("art/rig.svg", R"svg(<g id="hero">
        <g transform="translate(4)"><g id="hat"/></g>
        <rect id="hand" transform="translate(0 4)" width="8" height="4" fill="red"/></g>
        <rect id="gun" display="none" width="4" height="4" fill="blue"/>)svg");
    drawing("art/king.svg", R"(<rect id="hat" width="4" height="4" fill="lime"/>)");
    write("art/hero.json", R"({"sources": ["rig.svg"], "vars": {"who": "nobody"},
        "pictures": [{"name": "{who}", "size": [8, 8], "draw": "hero", "parts": {"hand": "gun"}}]})");
    // The including manifest wins over the included one, both for the variable that names the
    // picture and for the drawing that supplies the hat.
    bake(R"({"include": ["hero.json"], "sources": ["king.svg"], "vars": {"who": "king"}})");

    // The hat of king.svg lands inside the rig's group moved by 4 and covers x 4 to 8. The gun
    // takes over the hand's shift of 4 down and shows despite its own display setting. It is 4
    // wide where the hand was 8, so 5, 5 stays clear.
    EXPECT_EQ(pixel("king", 5, 1), kLime);
    EXPECT_EQ(pixel("king", 1, 5), kBlue);
    EXPECT_EQ(pixel("king", 5, 5), kClear);
}

TEST_F(Drawing, APoseTurnsAboutThePivotInsideTheTransformAndWinsOverClasses) {
    drawing("art/a.svg", R"svg(<style>.suit { fill: red }</style>
        <rect id="arm" class="suit" transform="translate(10)" data-pivot="2 2" x="2" width="8" height="2"/>)svg");
    bake(R"({"sources": ["a.svg"], "pictures": [
        {"name": "turned", "size": [20, 20], "draw": "arm", "set": {"arm": {"rotate": 90, "@fill": "blue"}}},
        {"name": "gone", "size": [20, 20], "draw": "arm", "set": {"arm": {"scaleX": 0}}}]})");

    // Turning by 90 degrees about 2, 2 takes the arm from x 2 to 10, y 0 to 2 into x 2 to 4, y 2
    // to 10. The shift by 10 comes after that and gives x 12 to 14. Turning after the shift would
    // land elsewhere.
    EXPECT_EQ(extent("turned"), bake::Json({11, 1, 4, 10}));
    EXPECT_EQ(pixel("turned", 12, 5), kBlue);
    EXPECT_FALSE(region("gone").contains("page"));
}

TEST_F(Drawing, InsertedPicturesKeepTheirOwnStylesAndGradientsAndRunAlong) {
    drawing("hero/a.svg", R"svg(<style>rect { fill: url(#fur) } .fur { stop-color: red }</style>
        <linearGradient id="fur"><stop class="fur"/></linearGradient><rect id="body" width="4" height="4"/>)svg");
    write("hero/atlas.json",
          R"({"sources": ["a.svg"], "pictures": [{"name": "run_", "size": [2, 2], "draw": "body",
        "motion": {"frames": 2, "loop": true, "tracks": {"body": {"y": [[0, 0], [1, 4]]}}}}]})");
    drawing(
        "art/a.svg",
        R"svg(<g id="page" fill="lime" stroke="lime"><g id="left"/><g id="right" transform="translate(4)"/>
        <rect id="body" x="9" width="3" height="4"/></g>)svg");
    bake(R"({"sources": ["a.svg"], "pictures": [{"name": "comic", "size": [12, 8], "draw": "page",
        "motion": {"frames": 4}, "insert": {
            "left": {"from": "/hero", "name": "run_"},
            "right": {"from": "/hero", "name": "run_", "frame": 1, "set": {"body": {"y": 0}},
                      "style": ".fur { stop-color: blue }"}}}]})");

    // The body is 4 by 4 in a picture of 2 by 2, so this also shows that an insert is not cut to
    // its own canvas.
    EXPECT_EQ(pixel("comic0000", 3, 3), kRed);
    // Frame 3 of the comic is frame 1 of the two-frame loop, where the body has moved down by 4. A
    // lime stroke inherited from the page would reach half a pixel above it and tint this spot.
    EXPECT_EQ(pixel("comic0003", 3, 3), kClear);
    EXPECT_EQ(pixel("comic0003", 3, 7), kRed);
    // The right copy starts a frame later, yet its own setting keeps the body at y = 0 and its own
    // style turns the gradient blue.
    EXPECT_EQ(pixel("comic0003", 5, 1), kBlue);
    // The page has a part named "body" too, which neither the insert's styles nor its settings may
    // touch.
    EXPECT_EQ(pixel("comic0003", 10, 1), kLime);
}

TEST_F(Drawing, ClipPathsUsePartsAndSymbolsStretch) {
    drawing("art/a.svg", R"svg(<rect id="hole" width="4" height="4"/>
        <clipPath id="clip"><use xlink:href="#hole" x="6"/></clipPath>
        <rect id="clipped" width="20" height="20" clip-path="url(#clip)"/>
        <symbol id="frame"><rect x="2" y="2" width="calc(100% - 4px)" height="calc(50% + 1px)"/></symbol>
        <use id="framed" href="#frame" x="2" width="16" height="10"/>)svg");
    bake(R"({"sources": ["a.svg"], "pictures": [
        {"name": "{n}", "size": [20, 20], "draw": "{n}", "each": [{"n": "clipped"}, {"n": "framed"}]}]})");

    // The clip is the hole moved to x 6 to 10, y 0 to 4. The spare pixel is missing at the top,
    // where the canvas ends.
    EXPECT_EQ(extent("clipped"), bake::Json({5, 0, 6, 5}));
    // Percentages refer to the size given by the use: 16 - 4 = 12 wide and 10 / 2 + 1 = 6 high,
    // placed at 2 + 2 = 4 across and 2 down.
    EXPECT_EQ(extent("framed"), bake::Json({3, 1, 14, 8}));
}

TEST_F(Drawing, MotionsExtendAndLieOverEachOther) {
    drawing("art/a.svg", R"(<rect id="dot" x="1" y="1" width="2" height="2"/>)");
    bake(R"({"sources": ["a.svg"],
        "pictures": [{"name": "a", "size": [20, 20], "draw": "dot",
                      "motion": ["far", {"frames": 9, "tracks": {"dot": {"y": 5}}}]}],
        "motions": {"near": {"frames": 2, "tracks": {"dot": {"x": 1, "y": 1, "scaleX": 2}}},
                    "far": {"extends": "near", "tracks": {"dot": {"x": 8}}}}})");

    // The length comes from "near" by way of "far"; the 9 frames of the motion laid over it do not
    // count.
    EXPECT_EQ(index()["regions"].size(), 2U);
    // The scale from "near" applies before the shift: x 1 to 3 becomes 2 to 6, then 10 to 14 with
    // the 8 from "far". The overlaid y of 5 replaces 1 and gives 6 to 8.
    EXPECT_EQ(extent("a0001"), bake::Json({9, 5, 6, 4}));
}

} // namespace
} // namespace test
