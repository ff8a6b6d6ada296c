/*
 * Batches successive quads from one surface; the last batch needs a closing flush().
 */
#include "display/Painter.h"

namespace display {

bool Painter::sees(const Rect& screenArea) const {
    return viewport_.intersects(Transform{}.bounds(screenArea));
}

void Painter::draw(const platform::Surface& surface, const platform::Quad& quad) {
    if (!sees(quad.target)) return;
    // The waiting quads belong to the old surface, so they go out before it is replaced.
    if (&surface != surface_) flush();
    surface_ = &surface;
    batch_.push_back(quad);
}

void Painter::flush() {
    if (!batch_.empty()) renderer_.draw(*surface_, batch_);
    batch_.clear();
}

} // namespace display
