/*
 * Draws one frame of a picture into a bitmap: compose supplies the SVG text, and rasterise has
 * librsvg paint it through a cairo context that works on the bitmap's own pixels.
 */
#include "bake/Render.h"

#include <cmath>

#include <librsvg/rsvg.h>

#include "bake/Composer.h"
#include "bake/Error.h"

namespace bake {
namespace {

void rasterise(const std::string& svg, Bitmap& bitmap) {
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    const RsvgRectangle viewport{0, 0, 1.0 * bitmap.width, 1.0 * bitmap.height};
    // The second call runs if the first gave a handle, and whichever fails has set the error.
    if (!handle || !rsvg_handle_render_document(handle.get(), contextOf(bitmap).get(), &viewport, &error)) {
        fail("{}", error->message);
    }
}

} // namespace

Surface surfaceOf(Bitmap& bitmap) {
    auto* bytes = reinterpret_cast<unsigned char*>(bitmap.pixels.data());
    // The bitmap has to outlive the surface and keep its pixels in place.
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
                                                bitmap.width * 4),
            cairo_surface_destroy};
}

Context contextOf(Bitmap& bitmap) {
    // The context holds its own reference to the surface, so the temporary one may go.
    return {cairo_create(surfaceOf(bitmap).get()), cairo_destroy};
}

Bitmap render(const Picture& picture, int frame, double zoom) {
    // A side of 2 at zoom 0.1 rounds to 0 and is raised to 1.
    const auto zoomed = [zoom](int side) { return std::max(1, int(std::lround(side * zoom))); };
    Bitmap bitmap(zoomed(picture.size[0]), zoomed(picture.size[1]));
    within(picture.origin, [&] { rasterise(compose(picture, frame, bitmap.width, bitmap.height), bitmap); });
    return bitmap;
}

} // namespace bake
