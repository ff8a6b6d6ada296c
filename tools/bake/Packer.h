#pragma once

#include <unordered_map>

#include "bake/Bitmap.h"

namespace bake {

constexpr int kMaxPageSide = 4096;

/// Distinct bitmaps, each with its place on one page.
using Places = std::unordered_map<Bitmap, Box, BitmapHash>;

/// Fills in the places, and returns the smallest page that it found to hold them all.
Bitmap pack(Places& places);

} // namespace bake
