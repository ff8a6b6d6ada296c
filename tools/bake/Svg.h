#pragma once

#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace bake {

using Node = pugi::xml_node;

void setAttribute(Node element, const char* name, const std::string& value);

/// Adds `transform` inside the one that the element has.
void addTransform(Node element, const std::string& transform);

bool is(Node node, std::string_view name);

/// Whether the element draws nothing where it stands, and is needed only when something refers to it.
bool isDefinition(Node node);

/// The id that the element's href names, or nothing.
std::string linkOf(Node node);

/// Works out lengths such as calc(100% - 8px) for the width and height of `box`, since librsvg cannot.
void resolveSums(Node element, Node box);

/// A clip path ignores groups, so their shapes move up into it, taking the groups' transforms along.
void dissolveGroups(Node clipPath);

} // namespace bake
