#include "bake/Bitmap.h"

#include <algorithm>
#include <bit>

#include <png.h>

#include "bake/Error.h"

namespace bake {
namespace {

constexpr uint32_t COLOUR_MASK = 0xffffff;

uint32_t alphaOf(uint32_t pixel) {
    return pixel >> 24;
}

uint32_t unpremultiplied(uint32_t pixel) {
    const uint32_t alpha = alphaOf(pixel);
    if (alpha == 0 || alpha == 255) return pixel;
    uint32_t result = alpha << 24;
    for (const int shift : {0, 8, 16}) {
        result |= std::min(255U, (((pixel >> shift) & 255) * 255 + alpha / 2) / alpha) << shift;
    }
    return result;
}

uint32_t mostOpaqueAround(const Bitmap& bitmap, int x, int y) {
    uint32_t best = 0;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.width - 1); ++column) {
            if (alphaOf(bitmap.at(column, row)) > alphaOf(best)) best = bitmap.at(column, row);
        }
    }
    return best;
}

} // namespace

Box visibleBox(const Bitmap& bitmap) {
    int left = bitmap.width;
    int top = bitmap.height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (alphaOf(bitmap.at(x, y)) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return {};
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    return {left, top, std::min(right + 2, bitmap.width) - left, std::min(bottom + 2, bitmap.height) - top};
}

Bitmap crop(const Bitmap& bitmap, const Box& box) {
    Bitmap result(box.width, box.height);
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) result.at(x, y) = bitmap.at(box.x + x, box.y + y);
    }
    return result;
}

void straighten(Bitmap& bitmap) {
    for (uint32_t& pixel : bitmap.pixels) pixel = unpremultiplied(pixel);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (alphaOf(bitmap.at(x, y)) == 0) bitmap.at(x, y) = mostOpaqueAround(bitmap, x, y) & COLOUR_MASK;
        }
    }
}

void pasteExtruded(Bitmap& page, const Bitmap& source, int x, int y, int padding) {
    for (int row = -padding; row < source.height + padding; ++row) {
        for (int column = -padding; column < source.width + padding; ++column) {
            page.at(x + column, y + row) =
                source.at(std::clamp(column, 0, source.width - 1), std::clamp(row, 0, source.height - 1));
        }
    }
}

void writePng(const Bitmap& straight, const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = straight.width;
    image.height = straight.height;
    image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    image.flags = PNG_IMAGE_FLAG_FAST;
    if (!png_image_write_to_file(&image, file.c_str(), 0, straight.pixels.data(), 0, nullptr)) {
        fail("{}: {}", file.string(), image.message);
    }
}

} // namespace bake
