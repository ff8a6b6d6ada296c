/*
 * Places bitmaps on one page by trying a range of widths and keeping the layout with the smallest
 * area. layOut runs the packer at one width, tightestLayout compares the results, and pack writes
 * the chosen places back and pastes the pixels.
 */
#include "bake/Packer.h"

#include <optional>
#include <utility>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "bake/Error.h"

namespace bake {
namespace {

constexpr int kWidthStep = 128;

struct Layout {
    std::vector<stbrp_rect> rects;
    Box bounds = {};

    int area() const { return bounds.width * bounds.height; }
};

std::optional<Layout> layOut(std::vector<stbrp_rect> rects, int width) {
    // One node per column lets the packer work with exact widths.
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, kMaxPageSide, nodes.data(), width);
    if (!stbrp_pack_rects(&context, rects.data(), int(rects.size()))) return std::nullopt;
    Layout layout{std::move(rects)};
    for (const stbrp_rect& rect : layout.rects)
        layout.bounds = united(layout.bounds, {rect.x, rect.y, rect.w, rect.h});
    return layout;
}

Layout tightestLayout(const std::vector<stbrp_rect>& rects) {
    std::optional<Layout> best;
    for (int width = kWidthStep; width <= kMaxPageSide; width += kWidthStep) {
        std::optional<Layout> layout = layOut(rects, width);
        // The strict comparison keeps the narrowest width tried when areas are equal.
        if (layout && (!best || layout->area() < best->area())) best = std::move(layout);
    }
    if (!best) fail("the pictures do not fit a page");
    return *best;
}

} // namespace

Bitmap pack(Places& places) {
    std::vector<stbrp_rect> rects;
    for (const auto& [bitmap, place] : places) rects.push_back({0, bitmap.width, bitmap.height, 0, 0, 0});
    const Layout layout = tightestLayout(rects);

    Bitmap page(layout.bounds.width, layout.bounds.height);
    // The packer leaves the rectangles in the order given, and the map gains no entries in
    // between, so both can be walked in step.
    auto rect = layout.rects.begin();
    for (auto& [bitmap, place] : places) {
        place = {rect->x, rect->y, rect->w, rect->h};
        paste(page, bitmap, place.x, place.y);
        ++rect;
    }
    return page;
}

} // namespace bake
