#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

namespace bake {

/// The parts and style sheets of a list of drawings.
class Pool {
public:
    /// Parts of `drawing` replace earlier ones of the same id.
    void add(const pugi::xml_document& drawing, const std::filesystem::path& file);

    /// Fails where no drawing has that id.
    pugi::xml_node part(const std::string& id) const;

    std::string fileOf(pugi::xml_node node) const { return files_.at(node.root()); }
    const std::string& css() const { return css_; }

private:
    std::unordered_map<std::string, pugi::xml_node> parts_;
    std::map<pugi::xml_node, std::string> files_;
    std::string css_;
};

/// Reads each drawing once, and pools each list of them once.
class Drawings {
public:
    const Pool& pool(const std::vector<std::filesystem::path>& files);
    std::set<std::filesystem::path> files() const;

private:
    const pugi::xml_document& drawing(const std::filesystem::path& file);

    std::map<std::filesystem::path, pugi::xml_document> drawings_;
    std::map<std::vector<std::filesystem::path>, Pool> pools_;
};

} // namespace bake
