#pragma once

#include <filesystem>
#include <vector>

#include "bake/Picture.h"

namespace bake {

/// Writes a labelled contact sheet. Without `everyFrame` a clip shows a row of evenly spaced frames.
void writeSheet(const std::vector<Picture>& pictures, double zoom, bool everyFrame,
                const std::filesystem::path& file);

} // namespace bake
