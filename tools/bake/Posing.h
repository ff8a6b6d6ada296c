#pragma once

#include "bake/Motion.h"
#include "bake/Svg.h"

namespace bake {

/// Applies the `@name` channels.
void poseAttributes(Node element, const Channels& channels);

/// Applies the channels that move, fade and show a part.
void posePlacement(Node element, const Channels& channels);

bool isHidden(Node element, const Channels& channels);

} // namespace bake
