#pragma once

#include <vector>

#include "bake/Bitmap.h"

namespace bake {

constexpr int PAGE_SIDE = 2048;
constexpr int PADDING = 2;
constexpr int MAX_REGION_SIDE = PAGE_SIDE - 2 * PADDING;

struct PageLayout {
    struct Place {
        size_t bitmap;
        int x;
        int y;
    };

    int width = 0;
    int height = 0;
    std::vector<Place> places;
};

/// Finds a padded place for every bitmap, on pages no larger than what they hold.
std::vector<PageLayout> pack(const std::vector<Bitmap>& bitmaps);

} // namespace bake
