#pragma once

#include <filesystem>
#include <set>
#include <vector>

#include "bake/Json.h"

namespace bake {

/// One folder's atlas.json with its includes, variables and `each` lists worked in.
class Manifest {
public:
    struct Entry {
        std::filesystem::path file;
        Json keys;
        Json vars;
    };

    Manifest(std::filesystem::path root, const std::filesystem::path& folder);

    const std::vector<Entry>& entries() const { return entries_; }
    const Entry& entry(const std::string& name) const;
    const Json& sources() const { return sources_; }
    const std::vector<int>& scales() const { return scales_; }
    const std::set<std::filesystem::path>& files() const { return files_; }

    /// The motion of that name, or null.
    const Json& motion(const std::string& name) const { return member(motions_, name); }

    /// Where `path` leads when it is written in `file`.
    std::filesystem::path locate(const std::filesystem::path& file, const std::string& path) const;

private:
    struct Layer {
        std::filesystem::path file;
        Json content;
    };

    void readLayers(const std::filesystem::path& file, const Json& outerVars, std::vector<Layer>& layers);
    void addLayer(const Layer& layer);
    void addMotion(const std::string& name, Json motion);
    void addPictures(const std::filesystem::path& file, Json picture);

    std::filesystem::path root_;
    std::set<std::filesystem::path> files_;
    Json vars_ = Json::object();
    Json sources_ = Json::array();
    Json motions_ = Json::object();
    std::vector<int> scales_;
    std::vector<Entry> entries_;
};

} // namespace bake
