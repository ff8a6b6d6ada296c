#pragma once

#include <string>

#include <pugixml.hpp>

#include "bake/Motion.h"

namespace bake {

void setAttribute(pugi::xml_node element, const char* name, const std::string& value);

std::string joinTransforms(const std::string& outer, const std::string& inner);

/// Adds `transform` inside the one that the element has.
void addTransform(pugi::xml_node element, const std::string& transform);

/// Applies the `@name` channels.
void poseAttributes(pugi::xml_node element, const Channels& channels);

/// Applies the channels that move, fade and show a part.
void posePlacement(pugi::xml_node element, const Channels& channels);

bool isHidden(pugi::xml_node element, const Channels& channels);

} // namespace bake
