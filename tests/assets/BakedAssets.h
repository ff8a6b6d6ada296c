#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "display/AssetManager.h"
#include "display/Stage.h"
#include "game/database/Ids.h"
#include "support/FakeDevice.h"

namespace test {

/// A strip repeats across the whole stage; a piece drifts past on its own.
struct StagePictures {
    game::StageId stage;
    std::vector<std::string_view> strips;
    std::vector<std::string_view> pieces;
};

inline const std::vector<StagePictures> kStagePictures{
    {game::StageId::Stage_1,
     {"layer1", "layer3"},
     {"layer2_fish1", "layer2_fish2", "layer2_fish3", "layer2_fish4", "layer2_shark", "layer2_octopus",
      "layer2_jellyfish"}},
    {game::StageId::Stage_2,
     {"layer1", "layer2", "layer4"},
     {"layer3_skullA", "layer3_skullB", "layer3_skullC"}},
    {game::StageId::Stage_3,
     {"layer1", "layer2", "layer4"},
     {"layer3_decorA", "layer3_decorB", "layer3_decorC", "layer3_decorD", "layer3_decorE"}},
    {game::StageId::Stage_4, {"layer1", "layer2", "layer3"}, {}},
    {game::StageId::Stage_5,
     {"layer1", "layer3", "layer4"},
     {"layer2_decorA", "layer2_decorB", "layer2_decorC", "layer2_decorD", "layer2_decorE"}},
};

/// Loads baked folders the way the game does.
class BakedAssets : public testing::Test {
protected:
    using Names = std::vector<std::string>;

    /// Replaces what was loaded before.
    void load(const Names& folders) {
        assets.purge();
        for (const std::string& folder : folders) assets.enqueue(folder);
        bool done = false;
        assets.loadQueue([&] { done = true; });
        while (!done) stage.advance();
    }

    FakeDevice fake;
    platform::Device device = fake.device(fake.renderer);
    display::Stage stage{device, {450, 300}, {0, 0, 900, 600}};
    display::AssetManager assets;
};

} // namespace test
