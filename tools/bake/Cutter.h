#pragma once

#include <vector>

#include "bake/Bitmap.h"

namespace bake {

/// A part of a drawing, in straight alpha. It reaches from the centre of the first pixel of `area` to the
/// centre of the last, and the bitmap's own pixel centres are spread evenly over that. Neighbours share the
/// line of pixels between them, so filtering shows no seam and a page needs no padding.
struct Patch {
    Box area;
    Bitmap bitmap;
};

/// What shows of a premultiplied canvas. Where that touches the edge, it reaches one pixel beyond it.
Patch patchOf(const Bitmap& canvas);

/// Cuts the drawings of one picture into the patches that take least memory: clear areas are left out, flat
/// and smooth ones keep fewer pixels, and an area that stays the same gives equal bitmaps in every drawing.
std::vector<std::vector<Patch>> cut(const std::vector<Patch>& drawings);

} // namespace bake
