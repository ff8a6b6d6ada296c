#pragma once

#include <filesystem>
#include <vector>

#include "display/Texture.h"

namespace display {

/// The regions that share one page, before that page is loaded.
struct AtlasPage {
    /// Empty for the regions that are fully transparent.
    std::filesystem::path file;
    std::vector<Region> regions;
};

/// Reads the index that the baker wrote. Throws platform::AssetError.
std::vector<AtlasPage> readAtlasIndex(const std::filesystem::path& index);

} // namespace display
