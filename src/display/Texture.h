#pragma once

#include <memory>
#include <string>
#include <vector>

#include "display/Events.h"
#include "platform/Renderer.h"

namespace display {

/// A named region of an atlas page. Sizes are in picture pixels.
struct Region {
    std::string name;
    /// Null for a fully transparent picture.
    std::shared_ptr<platform::Surface> page;
    /// The stored pixels on the page.
    Rect source;
    /// Where those pixels lie within one cell of the picture; the rest is transparent margin.
    Rect trim;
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
