#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace bake {

struct Box {
    bool empty() const { return width <= 0 || height <= 0; }
    Box moved(int across, int down) const { return {x + across, y + down, width, height}; }

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

Box intersection(const Box& first, const Box& second);
/// An empty box adds nothing.
Box united(const Box& first, const Box& second);

/// Pixels as cairo keeps them: one word each, with alpha in the top byte and blue in the lowest.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(size_t(columns) * rows) {}

    uint32_t& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    uint32_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
    /// What linear filtering shows there; whole numbers are the centres of pixels.
    uint32_t filteredAt(double x, double y) const;
    bool operator==(const Bitmap&) const = default;

    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

struct BitmapHash {
    size_t operator()(const Bitmap& bitmap) const;
};

/// The box around all that shows, with one clear pixel more for edges to fade into. Empty if nothing shows.
Box visibleBox(const Bitmap& bitmap);

/// Where the box reaches outside, the edge pixels are repeated.
Bitmap crop(const Bitmap& bitmap, const Box& box);
void paste(Bitmap& page, const Bitmap& source, int x, int y);

/// Gives clear and faint pixels a neighbour's colour, so that filtering straight alpha shows no halo.
void bleed(Bitmap& bitmap);
/// Undoes premultiplied alpha, and bleeds.
void straighten(Bitmap& bitmap);

/// Writes a TGA file, compressed with Zstandard.
void writePicture(const Bitmap& straight, const std::filesystem::path& file);

} // namespace bake
