#pragma once

#include <memory>
#include <string>
#include <vector>

#include "display/Events.h"
#include "platform/Renderer.h"

namespace display {

/// Stored pixels of a page, and the part of a picture that they are stretched over.
struct Piece {
    Rect source;
    Rect target;
};

/// Shared by the frames that look alike.
using Pieces = std::shared_ptr<const std::vector<Piece>>;

/// A named picture on an atlas page. Sizes are in picture pixels.
struct Region {
    std::string name;
    /// Null for a fully transparent picture.
    std::shared_ptr<platform::Surface> page;
    /// They make up one cell of the picture, and what they leave out is transparent. Null without a page.
    Pieces pieces;
    /// The full size, which layout and touches go by.
    Size size;
    /// The picture consists of this many equal cells.
    int columns = 1;
    int rows = 1;
};

using Texture = std::shared_ptr<const Region>;
/// The frames of a clip, shared by every clip that shows them.
using Frames = std::shared_ptr<const std::vector<Texture>>;

} // namespace display
