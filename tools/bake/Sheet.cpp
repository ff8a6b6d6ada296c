/*
 * Renders pictures and clips as labelled tiles on one PNG sheet. The tiles are listed first, then
 * rendered in parallel, placed in rows and painted onto a single bitmap. All steps share the tile
 * list, and placing needs the sizes of the rendered bitmaps, so the order is fixed.
 */
#include "bake/Sheet.h"

#include "bake/Error.h"
#include "bake/Parallel.h"
#include "bake/Render.h"

namespace bake {
namespace {

constexpr int kRowWidth = 1830;
constexpr int kGap = 6;
constexpr int kLabelHeight = 15;
constexpr int kLetterWidth = 6;
constexpr int kMaxSamples = 8;

struct Tile {
    // Points into the caller's vector, and also tells which tiles belong together.
    const Picture* picture;
    int frame;
    std::string label;
    Bitmap bitmap = {};
    int x = 0;
    int y = 0;
};

std::vector<Tile> listTiles(const std::vector<Picture>& pictures, double zoom, bool everyFrame) {
    std::vector<Tile> tiles;
    for (const Picture& picture : pictures) {
        const int frames = picture.frames();
        // Samples that fit in a row, held between 2 and 8: a picture 600 wide at zoom 1 gives 1830
        // / 606, so 3.
        const int fitting = std::clamp(int(kRowWidth / (picture.size[0] * zoom + kGap)), 2, kMaxSamples);
        const int count = everyFrame ? frames : std::min(frames, fitting);
        tiles.push_back({&picture, 0, picture.name + (picture.isClip() ? fmt::format(" ({})", frames) : "")});
        for (int sample = 1; sample < count; ++sample) {
            // As count is at most frames, no frame repeats: 30 frames in 8 samples give 0, 3, 7,
            // 11, 15, 18, 22 and 26.
            const int frame = sample * frames / count;
            tiles.push_back({&picture, frame, std::to_string(frame)});
        }
    }
    return tiles;
}

/// Places the tiles in rows, and returns a bitmap large enough for them.
Bitmap layOut(std::vector<Tile>& tiles) {
    int x = kGap;
    int y = kLabelHeight;
    int right = 0;
    int bottom = 0;
    for (Tile& tile : tiles) {
        const int width = std::max(tile.bitmap.width, kLetterWidth * int(tile.label.size()));
        const int frames = int(std::ranges::count(tiles, tile.picture, &Tile::picture));
        // The first tile asks for room for its whole clip, so that the clip starts a new row
        // rather than breaking early: three tiles 100 wide need 100 + 2 * 106 = 312.
        const int needed = tile.frame == 0 ? width + (frames - 1) * (tile.bitmap.width + kGap) : width;
        // A tile at the start of a row stays there even when it is too wide, since moving it would
        // only leave an empty row.
        if (x > kGap && x + needed > kRowWidth) {
            x = kGap;
            y = bottom + kLabelHeight;
        }
        tile.x = x;
        tile.y = y;
        x += width + kGap;
        right = std::max(right, x);
        bottom = std::max(bottom, y + tile.bitmap.height + kGap);
    }
    return {right, bottom};
}

void paint(cairo_t* context, Tile& tile) {
    cairo_set_source_rgb(context, 0.36, 0.42, 0.52);
    cairo_rectangle(context, tile.x, tile.y, tile.bitmap.width, tile.bitmap.height);
    cairo_fill_preserve(context);
    cairo_set_source_surface(context, surfaceOf(tile.bitmap).get(), tile.x, tile.y);
    cairo_fill(context);
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_move_to(context, tile.x, tile.y - 4);
    cairo_show_text(context, tile.label.c_str());
}

} // namespace

void writeSheet(const std::vector<Picture>& pictures, double zoom, bool everyFrame,
                const std::filesystem::path& file) {
    if (pictures.empty()) fail("there is no picture to show");
    std::vector<Tile> tiles = listTiles(pictures, zoom, everyFrame);
    inParallel(tiles.size(),
               [&](size_t i) { tiles[i].bitmap = render(*tiles[i].picture, tiles[i].frame, zoom); });

    Bitmap sheet = layOut(tiles);
    const Context context = contextOf(sheet);
    cairo_set_source_rgb(context.get(), 0.27, 0.31, 0.4);
    cairo_paint(context.get());
    cairo_select_font_face(context.get(), "Open Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context.get(), 11);
    for (Tile& tile : tiles) paint(context.get(), tile);
    // Cairo keeps the first error of a context, so one check covers all the drawing above.
    if (cairo_status(context.get()) != CAIRO_STATUS_SUCCESS) fail("the sheet is too large");
    if (cairo_surface_write_to_png(surfaceOf(sheet).get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        fail("{}: cannot be written", file.string());
}

} // namespace bake
