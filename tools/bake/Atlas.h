#pragma once

#include <filesystem>
#include <vector>

#include "bake/Picture.h"

namespace bake {

/// Writes the pages and the index of `pictures`, at `scale` times their size, into `folder`.
/// Returns the path of the index.
std::filesystem::path writeAtlas(const std::vector<Picture>& pictures, double scale,
                                 const std::filesystem::path& folder);

} // namespace bake
