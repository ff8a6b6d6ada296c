#pragma once

#include <string>

#include "bake/Picture.h"

namespace bake {

/// One frame of a picture as an SVG document of `width` by `height` pixels that holds only what it shows.
std::string compose(const Picture& picture, int frame, int width, int height);

} // namespace bake
