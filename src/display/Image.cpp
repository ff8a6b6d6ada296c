#include "display/Image.h"

#include "display/Painter.h"

namespace display {

void Image::paint(Painter& painter, const Transform& toScreen, double opacity) {
    const Region& region = *texture_;
    if (!region.page) return;

    const Size cell{region.size.width / region.columns, region.size.height / region.rows};
    for (int row = 0; row < region.rows; ++row) {
        for (int column = 0; column < region.columns; ++column) {
            Rect target = region.trim;
            target.x += column * cell.width;
            target.y += row * cell.height;
            painter.draw(*region.page, {region.source, toScreen.directed(target), opacity});
        }
    }
}

} // namespace display
