/*
 * Draws a texture by repeating its pieces in every cell of a grid.
 */
#include "display/Image.h"

#include "display/Painter.h"

namespace display {

void Image::paint(Painter& painter, const Transform& toScreen, double opacity) {
    const Region& region = *texture_;
    if (!region.page) return;

    // A region 300 wide with 3 columns has cells 100 wide, starting at 0, 100 and 200; the pieces
    // are placed relative to their cell.
    const Size cell{region.size.width / region.columns, region.size.height / region.rows};
    for (int row = 0; row < region.rows; ++row) {
        for (int column = 0; column < region.columns; ++column) {
            const Transform cellToScreen = toScreen * Transform{{column * cell.width, row * cell.height}};
            for (const Piece& piece : *region.pieces)
                painter.draw(*region.page, {piece.source, cellToScreen.directed(piece.target), opacity});
        }
    }
}

} // namespace display
