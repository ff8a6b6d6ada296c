/*
 * Parses drawings and gathers their parts by id. Drawings loads a file when a pool first asks for
 * it and hands it to Pool::add, which collects style sheets and ids in the order of the list. A
 * Pool holds node handles into documents that Drawings owns, so it is of use for as long as that
 * object lives.
 */
#include "bake/Pool.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "bake/Error.h"

namespace fs = std::filesystem;

namespace bake {
namespace {

void load(pugi::xml_document& drawing, const fs::path& file) {
    std::ifstream stream(file);
    if (!stream) fail("{}: cannot be read", file.string());
    const std::string text = (std::ostringstream() << stream.rdbuf()).str();
    // White space is kept because it separates the spans of a text.
    const auto result = drawing.load_string(text.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (result) return;
    const std::string_view before = std::string_view(text).substr(0, result.offset);
    fail("{}:{}: {}", file.string(), std::ranges::count(before, '\n') + 1, result.description());
}

void requireDistinctAttributes(pugi::xml_node element) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        // The lookup by name finds the first attribute, so a second one of the same name differs
        // from it.
        if (element.attribute(attribute.name()) == attribute) continue;
        fail("a <{}> has two {} attributes, one \"{}\"", element.name(), attribute.name(), attribute.value());
    }
}

} // namespace

void Pool::add(const pugi::xml_document& drawing, const fs::path& file) {
    if (!files_.emplace(drawing.root(), file).second) return;
    // Starts empty for each drawing: a repeated id is an error within one drawing, while across
    // drawings the later part replaces the earlier.
    std::set<std::string> ids;
    for (const pugi::xpath_node& found : drawing.select_nodes("//*")) {
        const pugi::xml_node element = found.node();
        within(file, [&] { requireDistinctAttributes(element); });
        if (element.name() == std::string_view("style")) {
            for (const pugi::xml_node text : element.children()) css_ += text.value();
        }
        const std::string id = element.attribute("id").value();
        if (id.empty()) continue;
        if (!ids.insert(id).second) fail("{}: the id \"{}\" is used twice", file.string(), id);
        parts_[id] = element;
    }
}

pugi::xml_node Pool::part(const std::string& id) const {
    const auto found = parts_.find(id);
    if (found == parts_.end()) fail("unknown id \"{}\"", id);
    return found->second;
}

const Pool& Drawings::pool(const std::vector<fs::path>& files) {
    // The order of the files is part of the key, because it decides which part wins. A map also
    // keeps the returned reference valid when more pools are added.
    const auto [found, isNew] = pools_.try_emplace(files);
    if (isNew) {
        for (const fs::path& file : files) found->second.add(drawing(file), file);
    }
    return found->second;
}

// Covers the files asked for so far, so the answer grows as pools are made.
std::set<fs::path> Drawings::files() const {
    std::set<fs::path> files;
    for (const auto& [file, drawing] : drawings_) files.insert(file);
    return files;
}

const pugi::xml_document& Drawings::drawing(const fs::path& file) {
    const auto [found, isNew] = drawings_.try_emplace(file);
    if (isNew) load(found->second, file);
    return found->second;
}

} // namespace bake
