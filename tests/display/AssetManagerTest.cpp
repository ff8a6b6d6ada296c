/*
 * Loads texture folders from a temporary directory and checks when a load completes, how frames
 * are gathered under a prefix, and what the errors name. Loading is queued and started in one
 * helper, and completion arrives during a later step of the stage. Broken folders raise their
 * error where the load or the lookup is called.
 */
#include <gmock/gmock.h>

#include "display/AssetManager.h"
#include "display/StageFixture.h"
#include "platform/AssetError.h"
#include "support/TemporaryFolder.h"

namespace display {
namespace {

// Index names are out of order, one frame is an alias and one sits in a subfolder, so a correct
// list of frames has to be merged, resolved and sorted.
class Assets : public StageFixture {
protected:
    Assets() {
        device.appDir = folder.path();
        folder.write("art/index.json", R"({"pages": [], "regions": {
            "run_0001": "rung", "run_0000": {"size": [1, 1]}, "rung": {"size": [2, 2]}}})");
        folder.write("art/more/index.json", R"({"pages": [], "regions": {"run_0002": {"size": [3, 3]}}})");
    }

    void load(std::string_view name) {
        assets.enqueue(name);
        assets.loadQueue([this] { ++completions; });
    }

    test::TemporaryFolder folder;
    // Declared after the folder and therefore destroyed before it, so the files outlast the
    // manager.
    AssetManager assets;
    int completions = 0;
};

TEST_F(Assets, LoadAFolderWithItsSubFoldersOnALaterFrame) {
    load("art");
    EXPECT_EQ(completions, 0);
    step(5);
    EXPECT_EQ(completions, 1);

    std::vector<double> widths;
    for (const Texture& frame : *assets.getTextures("run_")) widths.push_back(frame->size.width);
    // The widths stand for frames 0000, 0001 by way of "rung", and 0002 from the subfolder.
    EXPECT_THAT(widths, testing::ElementsAre(1, 2, 3));
}

TEST_F(Assets, APurgeCancelsTheLoad) {
    load("art");
    assets.purge();
    step(5);
    // Stepping as far as the test above does shows that the callback was dropped and not just
    // delayed.
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(assets.empty());
}

TEST_F(Assets, WhatIsMissingOrDamagedIsNamed) {
    folder.write("bare/readme.txt", "");
    folder.write("pageless/index.json", R"({"pages": ["gone.tga.zst"], "regions": {}})");
    folder.write("halfway/index.json", R"({"pages": [], "regions": {"a": {"size": [1, 1]}}})");
    folder.write("halfway/lost/page0.tga.zst", "");
    // A complete load comes first, so that the lookups below fail because of the name and not
    // because nothing is there. In particular "run_" is the start of existing names but no texture
    // itself.
    load("art");
    step();

    const std::pair<const char*, std::function<void()>> cases[] = {
        {"nowhere", [&] { load("nowhere"); }},
        {"bare", [&] { load("bare"); }},
        {"gone.tga.zst", [&] { load("pageless"); }},
        {"halfway/lost/index.json", [&] { load("halfway"); }},
        {"run_", [&] { assets.getTexture("run_"); }},
        {"walk_", [&] { assets.getTextures("walk_"); }},
        {"sfx_none", [&] { assets.getSound("sfx_none"); }},
    };
    for (const auto& [name, attempt] : cases) {
        EXPECT_THAT(attempt, testing::ThrowsMessage<platform::AssetError>(testing::HasSubstr(name)));
    }
}

TEST_F(Assets, ADamagedIndexIsNamed) {
    // A real picture serves as the page, so that the page itself loads and the region alone
    // decides the outcome.
    std::filesystem::copy_file(BRAKKO_ASSET_DIR "/assets_icon/icon.tga.zst", folder.path() / "art/page");
    const auto loadRegion = [&](const std::string& region) {
        folder.write("art/index.json", R"({"pages": ["page"], "regions": {"a": )" + region + "}}");
        // The purge makes the manager read the rewritten index again under the same folder name.
        assets.purge();
        load("art");
        step();
    };
    // A sound region must pass first; otherwise the failures below could come from the setup.
    loadRegion(R"({"size": [1, 1], "repeat": [2, 1], "page": 0, "pieces": "0 0 1 1 0 0 1 1"})");
    // In turn: cut-off JSON, an alias to itself, a width of zero, a repeat whose product overflows
    // 32 bits, a page number past the single page, five numbers instead of eight, an edge that is
    // not a number, and page edges at -9 and at 5000.
    for (const char* region : {
             R"({"size": [1,)",
             R"("a")",
             R"({"size": [0, 1]})",
             R"({"size": [1, 1], "repeat": [2000000000, 2000000000]})",
             R"({"size": [1, 1], "page": 1, "pieces": "0 0 1 1 0 0 1 1"})",
             R"({"size": [1, 1], "page": 0, "pieces": "0 0 1 1 0"})",
             R"({"size": [1, 1], "page": 0, "pieces": "0 0 1 1 0 0 nan 1"})",
             R"({"size": [1, 1], "page": 0, "pieces": "-9 0 1 1 0 0 1 1"})",
             R"({"size": [1, 1], "page": 0, "pieces": "0 0 5000 1 0 0 1 1"})",
         }) {
        EXPECT_THAT([&] { loadRegion(region); },
                    testing::ThrowsMessage<platform::AssetError>(testing::HasSubstr("/art/")))
            << region;
    }
}

} // namespace
} // namespace display
