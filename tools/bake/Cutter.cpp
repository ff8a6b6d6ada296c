/*
 * Turns canvases into patches and cuts a picture's drawings into fewer pixels. The search is
 * recursive: each box is priced whole and as two halves, and the cheaper result is kept. Cutting
 * works on full-sized bitmaps, while thinning is applied only to the candidates that are priced
 * and returned.
 */
#include "bake/Cutter.h"

#include <algorithm>
#include <unordered_set>

#include "bake/Thinning.h"

namespace bake {
namespace {

/// A patch costs a quad and a line of the index, so it has to save this many pixels.
constexpr size_t kPixelsPerPatch = 40;
// Areas whose longer side is below this are not cut further.
constexpr int kShortestCutSide = 16;

using Patches = std::vector<Patch>;

struct Cutting {
    std::vector<Patches> drawings;
    size_t cost = 0;
};

/// What shows of a full-sized patch inside `box`; an empty patch if nothing does.
Patch visiblePart(const Patch& patch, const Box& box) {
    const Box shared = intersection(patch.area, box);
    // A patch reaches from pixel centre to pixel centre, so one that is a single pixel wide covers
    // nothing.
    if (shared.width < 2 || shared.height < 2) return {};
    const Bitmap part = crop(patch.bitmap, shared.moved(-patch.area.x, -patch.area.y));
    const Box visible = visibleBox(part);
    return {visible.moved(shared.x, shared.y), crop(part, visible)};
}

// Each visible patch costs 40, and each distinct bitmap adds its pixels once. Three equal drawings
// that thin to 100 pixels cost 3 * 40 + 100 = 220.
Cutting keepWhole(const Patches& parts) {
    Cutting whole{std::vector<Patches>(parts.size())};
    std::unordered_set<Bitmap, BitmapHash> stored;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].area.empty()) continue;
        const bool isUnchanged = i > 0 && parts[i].bitmap == parts[i - 1].bitmap;
        // A bitmap equal to the previous one reuses its result, which saves thinning it again.
        const Bitmap bitmap = isUnchanged ? whole.drawings[i - 1].front().bitmap : thinned(parts[i].bitmap);
        whole.drawings[i].push_back({parts[i].area, bitmap});
        whole.cost += kPixelsPerPatch + (stored.insert(bitmap).second ? bitmap.pixels.size() : 0);
    }
    return whole;
}

// The halves share one line of pixels: a width of 10 gives columns 0 to 5 and 5 to 9.
std::pair<Box, Box> halves(const Box& box) {
    const auto [x, y, width, height] = box;
    if (width > height) return {{x, y, width / 2 + 1, height}, {x + width / 2, y, width - width / 2, height}};
    return {{x, y, width, height / 2 + 1}, {x, y + height / 2, width, height - height / 2}};
}

Cutting joined(Cutting first, Cutting second) {
    for (size_t i = 0; i < first.drawings.size(); ++i)
        std::ranges::move(second.drawings[i], std::back_inserter(first.drawings[i]));
    first.cost += second.cost;
    return first;
}

/// All drawings are cut along the same lines, or their equal areas would not give equal bitmaps.
Cutting cheapest(const Patches& drawings, const Box& box) {
    Patches parts;
    Box bounds;
    size_t shown = 0;
    for (const Patch& drawing : drawings) {
        parts.push_back(visiblePart(drawing, box));
        bounds = united(bounds, parts.back().area);
        shown += !parts.back().area.empty();
    }

    Cutting whole = keepWhole(parts);
    const bool isSmall = std::max(bounds.width, bounds.height) < kShortestCutSide;
    // Two halves that show in each of these drawings would cost this much before any pixel. With
    // nothing shown both sides are 0, which ends the recursion.
    if (isSmall || whole.cost <= 2 * shown * kPixelsPerPatch) return whole;

    // The visible bounds are halved, not the box, so clear margins do not shift the cut.
    const auto [first, second] = halves(bounds);
    Cutting halved = joined(cheapest(parts, first), cheapest(parts, second));
    return std::move(halved.cost < whole.cost ? halved : whole);
}

} // namespace

Patch patchOf(const Bitmap& canvas) {
    // For a canvas 10 pixels wide the area runs from -1 to 10.
    const Box area{-1, -1, canvas.width + 2, canvas.height + 2};
    Patch patch = visiblePart({area, crop(canvas, area)}, area);
    straighten(patch.bitmap);
    return patch;
}

std::vector<std::vector<Patch>> cut(const std::vector<Patch>& drawings) {
    Box bounds;
    for (const Patch& drawing : drawings) bounds = united(bounds, drawing.area);
    return cheapest(drawings, bounds).drawings;
}

} // namespace bake
