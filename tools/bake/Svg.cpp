/*
 * Reads and edits SVG elements in place through pugixml. Adding a transform and lifting shapes out
 * of groups share one way of joining transforms. Sums in attributes become plain numbers, and one
 * that cannot be worked out ends in failure.
 */
#include "bake/Svg.h"

#include <algorithm>
#include <cstdio>

#include "bake/Error.h"

namespace bake {
namespace {

constexpr std::string_view kDefinitions[] = {"defs",   "style",   "linearGradient", "radialGradient",
                                             "filter", "pattern", "clipPath",       "mask",
                                             "marker", "symbol",  "title",          "desc"};

// SVG applies the rightmost transform first, so the outer one goes in front.
std::string joinTransforms(const std::string& outer, const std::string& inner) {
    return outer.empty() || inner.empty() ? outer + inner : outer + " " + inner;
}

} // namespace

void setAttribute(Node element, const char* name, const std::string& value) {
    pugi::xml_attribute attribute = element.attribute(name);
    (attribute ? attribute : element.append_attribute(name)).set_value(value.c_str());
}

void addTransform(Node element, const std::string& transform) {
    setAttribute(element, "transform", joinTransforms(element.attribute("transform").value(), transform));
}

bool is(Node node, std::string_view name) {
    return node.name() == name;
}

bool isDefinition(Node node) {
    return std::ranges::count(kDefinitions, node.name()) != 0;
}

std::string linkOf(Node node) {
    // A plain href wins over xlink:href, and with neither the value is empty.
    const std::string link = node.attribute(node.attribute("href") ? "href" : "xlink:href").value();
    return link.starts_with('#') ? link.substr(1) : link;
}

void resolveSums(Node element, Node box) {
    for (pugi::xml_attribute attribute : element.attributes()) {
        if (!std::string_view(attribute.value()).starts_with("calc(")) continue;
        double percent = 0;
        double pixels = 0;
        char sign = 0;
        if (!box || std::sscanf(attribute.value(), "calc(%lf%% %c %lfpx)", &percent, &sign, &pixels) != 3) {
            fail("\"{}\" is not like calc(100% - 8px) in a symbol used with a size", attribute.value());
        }
        const std::string_view name = attribute.name();
        // Names with a y, such as cy or y1, are measured against the height and the others against
        // the width: calc(100% - 8px) in a box 200 wide gives 192.
        const bool isVertical = name == "height" || name.find('y') != name.npos;
        const double side = box.attribute(isVertical ? "height" : "width").as_double();
        attribute.set_value(side * percent / 100 + (sign == '-' ? -pixels : pixels));
    }
}

void dissolveGroups(Node clipPath) {
    // A nested group moves up like a shape, carrying the joined transform, and a later pass
    // dissolves it.
    while (const Node group = clipPath.child("g")) {
        while (const Node shape = group.first_child()) {
            setAttribute(
                shape, "transform",
                joinTransforms(group.attribute("transform").value(), shape.attribute("transform").value()));
            // Moving each one to just before the group keeps the document order, and so does the
            // first_child loop.
            clipPath.insert_move_before(shape, group);
        }
        clipPath.remove_child(group);
    }
}

} // namespace bake
