#include "bake/Thinning.h"

#include <cstdlib>

namespace bake {
namespace {

/// Of 255. Layered gradients differ by as much through their rounding alone.
constexpr int kTolerance = 2;

/// Colours count as far as they show.
bool looksSame(uint32_t first, uint32_t second) {
    if (first == second) return true;
    const auto channel = [](uint32_t pixel, int shift) { return int(pixel >> shift & 255); };
    const auto differs = [&](int shift) {
        const int difference =
            channel(first, shift) * channel(first, 24) - channel(second, shift) * channel(second, 24);
        return std::abs(difference) > kTolerance * 255;
    };
    return std::abs(channel(first, 24) - channel(second, 24)) <= kTolerance && !differs(0) && !differs(8) &&
           !differs(16);
}

/// The pixel at x, y of `bitmap` when it is stretched to another size, corner pixel to corner pixel.
uint32_t stretchedAt(const Bitmap& bitmap, int width, int height, int x, int y) {
    return bitmap.filteredAt(x * (bitmap.width - 1.0) / (width - 1),
                             y * (bitmap.height - 1.0) / (height - 1));
}

Bitmap shrunk(const Bitmap& full, int width, int height) {
    Bitmap thin(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) thin.at(x, y) = stretchedAt(full, width, height, x, y);
    }
    bleed(thin);
    return thin;
}

bool givesBack(const Bitmap& thin, const Bitmap& full) {
    for (int y = 0; y < full.height; ++y) {
        for (int x = 0; x < full.width; ++x) {
            if (!looksSame(stretchedAt(thin, full.width, full.height, x, y), full.at(x, y))) return false;
        }
    }
    return true;
}

/// Halves the number of pixels on one side for as long as the result still `fits`.
template <typename Fits>
int fewest(int count, const Fits& fits) {
    while (count > 2 && fits(count / 2 + 1)) count = count / 2 + 1;
    return count;
}

} // namespace

Bitmap thinned(const Bitmap& full) {
    const auto fits = [&](int width, int height) { return givesBack(shrunk(full, width, height), full); };
    const int width = fewest(full.width, [&](int columns) { return fits(columns, full.height); });
    const int height = fewest(full.height, [&](int rows) { return fits(width, rows); });
    return shrunk(full, width, height);
}

} // namespace bake
