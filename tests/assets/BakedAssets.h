#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "display/AssetManager.h"
#include "display/Stage.h"
#include "support/FakeDevice.h"

namespace test {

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
