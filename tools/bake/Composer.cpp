/*
 * Builds a standalone SVG document for one frame of a picture. Drawing starts from the parts that
 * the picture lists and copies elements recursively, applying the pose to each copy and giving its
 * names the prefix or form that its scope demands. Definitions are written to the shared defs only
 * when something refers to them. An inserted picture gets a composer of its own, with the same
 * defs and scope counter but another scope, so equal ids in two pictures stay apart.
 */
#include "bake/Composer.h"

#include <sstream>
#include <utility>

#include "bake/Error.h"
#include "bake/Posing.h"
#include "bake/Scoping.h"
#include "bake/Svg.h"

namespace bake {
namespace {

/// An inserted picture must not inherit these from the place where it stands.
constexpr const char* kInitialStyle =
    "fill:#000;fill-opacity:1;stroke:none;stroke-width:1;stroke-opacity:1;stroke-linecap:butt;"
    "stroke-linejoin:miter;stroke-dasharray:none;paint-order:normal;text-anchor:start";

/// Writes one posed picture into a document. Each <use> becomes a group around a copy of its target, so
/// that replaced and posed parts are right wherever they appear.
class Composer {
public:
    // Each composer takes the next scope number: the outer picture gets 0 and the first insert 1.
    Composer(const Picture& picture, double frame, Node defs, int& scopes)
        : picture_(picture),
          pool_(*picture.pool),
          time_(picture.timeAt(frame)),
          pose_(picture.poseAt(time_)),
          defs_(defs),
          scopes_(scopes),
          scoping_(scopes++) {}

    // The style sheet comes first because it reports the ids that its rules refer to, and those
    // need definitions as well.
    void drawInto(Node parent) {
        std::set<std::string> targets;
        defs_.append_child("style").text() = scoping_.styleSheet(picture_.css, targets).c_str();
        for (const std::string& id : targets) define(id);
        for (const std::string& id : picture_.draw) place(pool_.part(id), parent);
    }

private:
    const Channels& channelsOf(const std::string& id) const {
        static const Channels none;
        const auto found = pose_.find(id);
        // A slot that is met again inside the part that it shows stands for its own plain drawing.
        return found == pose_.end() || swapping_.contains(id) ? none : found->second;
    }

    // Looks the part up so that a missing one is reported with the file that refers to it.
    Node partUsedBy(Node user, const std::string& id) const {
        return within(pool_.fileOf(user), [&] { return pool_.part(id); });
    }

    void define(const std::string& id) {
        // The id is noted before the copy is made, so definitions that refer to each other are
        // written once and the recursion ends.
        if (!defined_.insert(id).second) return;
        const Channels& channels = channelsOf(id);
        const Node definition = pool_.part(channels.contains("href") ? asText(channels.at("href")) : id);
        const Node copied = copy(definition, defs_, channels);
        // A swapped definition still takes the name of the original, because that is what the
        // references use.
        setAttribute(copied, "id", scoping_.name(id));
        // SVG allows no groups in a clipPath, but each copied use has become one.
        if (is(copied, "clipPath")) dissolveGroups(copied);
    }

    // With `reveal` the source's own display attribute is ignored and removed, so a drawing kept
    // hidden in its place can be shown in a slot.
    void place(Node source, Node parent, bool reveal = false) {
        const std::string id = source.attribute("id").value();
        const Channels& channels = channelsOf(id);
        // Leaving before the copy also keeps out definitions that only hidden parts need.
        if (isHidden(reveal ? Node() : source, channels)) return;
        // A slot that names itself is drawn as usual. A real swap takes precedence over an insert.
        const bool isSwapped = channels.contains("href") && channels.at("href") != id;
        Node placed = isSwapped                       ? showOther(source, parent, channels)
                      : picture_.inserts.contains(id) ? showInserted(source, parent, channels)
                                                      : copy(source, parent, channels);
        if (reveal) placed.remove_attribute("display");
        // A symbol is not rendered by itself, whereas a nested svg is and can keep the same
        // viewBox.
        if (is(placed, "symbol")) placed.set_name("svg");
        posePlacement(placed, channels);
    }

    Node showOther(Node slot, Node parent, const Channels& channels) {
        const Node group = openSlot(slot, parent, channels);
        const std::string id = slot.attribute("id").value();
        const std::string other = channels.at("href");
        // Marked only after the slot is opened, so the slot's group is still posed. If "mouth"
        // shows "smile" and that contains "mouth", the inner one is drawn plainly instead of
        // swapping forever.
        swapping_.insert(id);
        // An empty name leaves the slot empty.
        if (!other.empty()) place(pool_.part(other), group, true);
        swapping_.erase(id);
        return group;
    }

    Node showInserted(Node slot, Node parent, const Channels& channels) {
        Node group = openSlot(slot, parent, channels);
        // Two groups are needed: the outer one carries the slot's attributes and pose, the inner
        // one resets the inherited paint.
        Node inner = group.append_child("g");
        setAttribute(inner, "style", kInitialStyle);
        // The insert is given this picture's time as its frame and works out its own time from
        // that.
        Composer(*picture_.inserts.at(slot.attribute("id").value()), time_, defs_, scopes_).drawInto(inner);
        return group;
    }

    Node openSlot(Node slot, Node parent, const Channels& channels) {
        Node group = open(slot, parent, channels);
        if (!is(group, "g")) {
            // A shape's paint belongs to the drawing that is being replaced.
            group.set_name("g");
            for (const char* paint : {"class", "style", "fill", "stroke"}) group.remove_attribute(paint);
        }
        return group;
    }

    Node copy(Node source, Node parent, const Channels& channels) {
        // The set holds the sources on the way down to here. Each is erased afterwards, so a
        // drawing may appear many times side by side but not within itself.
        if (!copying_.insert(source).second) {
            fail("{}: \"{}\" contains itself", pool_.fileOf(source), source.attribute("id").value());
        }
        Node element = open(source, parent, channels);
        if (is(source, "use")) {
            copyTarget(source, element);
        } else if (channels.contains("text")) {
            // The posed text replaces all children of the source, including any tspans.
            element.text() = asText(channels.at("text")).c_str();
        } else {
            for (const Node child : source.children()) copyChild(child, element);
        }
        copying_.erase(source);
        return element;
    }

    void copyTarget(Node use, Node group) {
        const Node target = partUsedBy(use, linkOf(use));
        if (!is(target, "symbol") || !group.attribute("width")) return place(target, group);
        // Symbols can nest, so the outer size is put back after the copy. The group has been posed
        // already, which means that sums inside the symbol see the posed size.
        const Node outerBox = std::exchange(box_, group);
        place(target, group);
        box_ = outerBox;
        for (const char* side : {"width", "height"}) {
            setAttribute(group.first_child(), side, group.attribute(side).value());
        }
    }

    void copyChild(Node child, Node parent) {
        if (child.type() != pugi::node_element) {
            // Bare text shows only inside text elements; elsewhere it is mostly the indentation of
            // the source.
            if (is(parent, "text") || is(parent, "tspan")) parent.append_copy(child);
        } else if (!isDefinition(child)) {
            // A child with an id is fetched from the pool by that id, so a part that replaces it
            // there is the one drawn.
            place(child.attribute("id") ? pool_.part(child.attribute("id").value()) : child, parent);
        }
    }

    /// Appends an element with the source's attributes and no content.
    Node open(Node source, Node parent, const Channels& channels) {
        Node element = parent.append_child(is(source, "use") ? "g" : source.name());
        for (const pugi::xml_attribute attribute : source.attributes()) {
            const std::string_view name = attribute.name();
            // Links are left out here, as they still carry unscoped names; scopeNames() writes
            // those that are needed.
            if (name.find(':') == name.npos && name != "href") element.append_copy(attribute);
        }
        // The order matters: sums and the shift below need posed values, and a posed value can
        // itself hold a url() that has to be scoped.
        poseAttributes(element, channels);
        resolveSums(element, box_);
        // A group has no position of its own, so x and y turn into a shift; x="3" alone moves it
        // by 3 and 0.
        if (is(source, "use") && (element.attribute("x") || element.attribute("y"))) {
            addTransform(element, fmt::format("translate({} {})", element.attribute("x").as_double(),
                                              element.attribute("y").as_double()));
        }
        scopeNames(source, element);
        return element;
    }

    void scopeNames(Node source, Node element) {
        std::set<std::string> targets;
        for (pugi::xml_attribute attribute : element.attributes()) {
            attribute.set_value(scoping_.urls(attribute.value(), targets).c_str());
        }
        // A use needs no link because its target is copied into it. Other elements, such as
        // gradients, keep theirs.
        if (const std::string link = linkOf(source); !link.empty() && !is(source, "use")) {
            targets.insert(link);
            setAttribute(element, "href", "#" + scoping_.name(link));
        }
        if (const auto id = element.attribute("id")) setAttribute(element, "id", scoping_.name(id.value()));
        setAttribute(element, "class", scoping_.classes(element.attribute("class").value()));
        for (const std::string& id : targets) {
            // Called only for its error, which names the file of the referring element. define()
            // may in turn copy elements with targets of their own.
            partUsedBy(source, id);
            define(id);
        }
    }

    const Picture& picture_;
    const Pool& pool_;
    // Members are initialised in the order of declaration, and the pose is computed from the time.
    double time_;
    Pose pose_;
    Node defs_;
    int& scopes_;
    Scoping scoping_;
    std::set<std::string> defined_;
    std::set<std::string> swapping_;
    std::set<Node> copying_;
    /// The use that gives its size to the symbol being copied.
    Node box_;
};

} // namespace

std::string compose(const Picture& picture, int frame, int width, int height) {
    pugi::xml_document document;
    Node root = document.append_child("svg");
    const auto& view = picture.view;
    setAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
    setAttribute(root, "width", std::to_string(width));
    setAttribute(root, "height", std::to_string(height));
    setAttribute(root, "viewBox", fmt::format("{} {} {} {}", view[0], view[1], view[2], view[3]));
    // The view is stretched to exactly the given pixels, even if rounding has changed its
    // proportions slightly.
    setAttribute(root, "preserveAspectRatio", "none");
    int scopes = 0;
    Composer(picture, frame, root.append_child("defs"), scopes).drawInto(root);
    std::ostringstream text;
    // Raw output adds no indentation, which could show up as spaces within text.
    document.save(text, "", pugi::format_raw);
    return text.str();
}

} // namespace bake
