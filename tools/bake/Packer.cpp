#include "bake/Packer.h"

#include <algorithm>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "bake/Error.h"

namespace bake {
namespace {

constexpr int WIDTH_STEP = 64;

struct Attempt {
    PageLayout page;
    std::vector<stbrp_rect> leftOver;
};

Attempt fill(std::vector<stbrp_rect> rects, int width) {
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, PAGE_SIDE, nodes.data(), width);
    stbrp_pack_rects(&context, rects.data(), int(rects.size()));
    Attempt attempt;
    for (const stbrp_rect& rect : rects) {
        if (!rect.was_packed) {
            attempt.leftOver.push_back(rect);
            continue;
        }
        attempt.page.places.push_back({size_t(rect.id), rect.x + PADDING, rect.y + PADDING});
        attempt.page.width = std::max(attempt.page.width, rect.x + rect.w);
        attempt.page.height = std::max(attempt.page.height, rect.y + rect.h);
    }
    return attempt;
}

/// A page that takes all that is left may be smaller when it is narrower.
Attempt fillTightly(const std::vector<stbrp_rect>& rects) {
    const auto area = [](const Attempt& attempt) { return attempt.page.width * attempt.page.height; };
    Attempt best = fill(rects, PAGE_SIDE);
    for (int width = PAGE_SIDE - WIDTH_STEP; width > 0; width -= WIDTH_STEP) {
        Attempt attempt = fill(rects, width);
        if (!attempt.leftOver.empty()) break;
        if (area(attempt) < area(best)) best = std::move(attempt);
    }
    return best;
}

} // namespace

std::vector<PageLayout> pack(const std::vector<Bitmap>& bitmaps) {
    std::vector<stbrp_rect> rects;
    for (const Bitmap& bitmap : bitmaps) {
        rects.push_back(
            {int(rects.size()), bitmap.width + 2 * PADDING, bitmap.height + 2 * PADDING, 0, 0, 0});
    }
    std::vector<PageLayout> pages;
    while (!rects.empty()) {
        Attempt attempt = fillTightly(rects);
        if (attempt.page.places.empty()) fail("a picture does not fit a page");
        pages.push_back(std::move(attempt.page));
        rects = std::move(attempt.leftOver);
    }
    return pages;
}

} // namespace bake
