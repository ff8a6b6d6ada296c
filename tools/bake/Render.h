#pragma once

#include <memory>

#include <cairo.h>

#include "bake/Bitmap.h"
#include "bake/Picture.h"

namespace bake {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// A surface that shares the bitmap's pixels.
Surface surfaceOf(Bitmap& bitmap);
Context contextOf(Bitmap& bitmap);

/// One frame of the picture's canvas, `zoom` times its size, with premultiplied alpha.
Bitmap render(const Picture& picture, int frame, double zoom);

} // namespace bake
