#pragma once

#include "bake/Picture.h"
#include "bake/Svg.h"

namespace bake {

/// A plain box for a picture that has not been drawn yet.
inline void drawStandIn(const Picture& picture, pugi::xml_node parent) {
    pugi::xml_node box = parent.append_child("rect");
    const char* const sides[] = {"x", "y", "width", "height"};
    for (size_t i = 0; i < picture.view.size(); ++i) box.append_attribute(sides[i]) = picture.view[i];
    setAttribute(box, "style", "fill:#8d9ac0;fill-opacity:.35;stroke:#f0f;stroke-width:2");
}

} // namespace bake
