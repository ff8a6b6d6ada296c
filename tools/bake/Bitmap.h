#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace bake {

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Pixels as cairo keeps them: one word each, with alpha in the top byte and blue in the lowest.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}

    uint32_t& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    uint32_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
    bool operator==(const Bitmap&) const = default;

    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

/// The box around all that shows, with one clear pixel more for edges to fade into. Empty if nothing shows.
Box visibleBox(const Bitmap& bitmap);

Bitmap crop(const Bitmap& bitmap, const Box& box);

/// Undoes premultiplied alpha, and gives clear pixels a neighbour's colour so that filtering shows no halo.
void straighten(Bitmap& bitmap);

/// Copies `source` to x, y and repeats its edge pixels `padding` further, so that filtering shows no seam.
void pasteExtruded(Bitmap& page, const Bitmap& source, int x, int y, int padding);

void writePng(const Bitmap& straight, const std::filesystem::path& file);

} // namespace bake
