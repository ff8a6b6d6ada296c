/*
 * Loads a folder's atlas.json and its includes in two passes. readLayers first gathers the files,
 * includes ahead of the file that names them, and merges their variables into vars_. Once these
 * are complete, addLayer substitutes them and adds each layer's sources, motions, scales and
 * pictures, so that later layers build on earlier ones.
 */
#include "bake/Manifest.h"

#include <algorithm>

#include "bake/Error.h"

namespace fs = std::filesystem;

namespace bake {

Manifest::Manifest(fs::path root, const fs::path& folder) : root_(std::move(root)) {
    std::vector<Layer> layers;
    readLayers(folder / "atlas.json", Json::object(), layers);
    // Variables may refer to one another, so they are worked into themselves before a layer uses
    // them.
    vars_ = substitute(vars_, vars_);
    for (const Layer& layer : layers) within(layer.file, [&] { addLayer(layer); });
}

const Manifest::Entry& Manifest::entry(const std::string& name) const {
    for (const Entry& entry : entries_) {
        if (entry.keys.at("name") == name) return entry;
    }
    fail("there is no picture \"{}\"", name);
}

fs::path Manifest::locate(const fs::path& file, const std::string& path) const {
    return fs::weakly_canonical(path.starts_with('/') ? root_ / path.substr(1) : file.parent_path() / path);
}

void Manifest::readLayers(const fs::path& file, const Json& outerVars, std::vector<Layer>& layers) {
    // Marking the file before it is read ends circular includes, and a file that is included twice
    // counts once.
    if (!files_.insert(file).second) return;
    within(file, [&] {
        Json content = readJson(file);
        requireKnownKeys(content, {"include", "sources", "vars", "pictures", "motions", "scales"});
        Json vars = content.value("vars", Json::object());
        // The including file wins: if it sets a variable to 2 and the included file says 1, both
        // see 2.
        vars.update(outerVars);
        for (const Json& path : asList(member(content, "include"))) {
            readLayers(locate(file, substitute(path, vars)), vars, layers);
        }
        vars_.update(vars);
        layers.push_back({file, std::move(content)});
    });
}

void Manifest::addLayer(const Layer& layer) {
    const auto section = [&](const char* key) { return substitute(member(layer.content, key), vars_); };
    for (const Json& path : asList(section("sources"))) sources_.push_back(locate(layer.file, path));
    const Json motions = section("motions");
    for (const auto& [name, motion] : motions.items()) addMotion(name, motion);
    // Pictures go in unsubstituted, because addPictures has yet to add the variables of their own
    // sets.
    for (const Json& picture : asList(member(layer.content, "pictures"))) addPictures(layer.file, picture);
    for (const Json& scale : asList(section("scales"))) {
        if (scale != 1 && scale != 2) fail("a scale is 1 or 2");
        scales_.push_back(scale);
    }
}

void Manifest::addMotion(const std::string& name, Json motion) {
    // The earlier motion of this name is about to be replaced, so it has to be worked in now.
    if (member(motion, "extends") == name && motions_.contains(name)) {
        // The patch overwrites key by key, replaces lists whole and drops keys that are given as
        // null.
        motion.erase("extends");
        motions_[name].merge_patch(motion);
    } else {
        motions_[name] = std::move(motion);
    }
}

void Manifest::addPictures(const fs::path& file, Json picture) {
    // Without "each" there is one empty set and so one entry; two sets give two entries.
    const Json sets = substitute(picture.value("each", Json::array({Json::object()})), vars_);
    picture.erase("each");
    for (const Json& set : sets) {
        Json vars = vars_;
        vars.update(set);
        Json keys = substitute(picture, vars);
        const Json& name = member(keys, "name");
        if (!name.is_string()) fail("a picture has no name: {}", keys.dump());
        const auto isNamesake = [&](const Entry& entry) { return entry.keys.at("name") == name; };
        if (std::ranges::any_of(entries_, isNamesake)) fail("the name {} is used twice", name.dump());
        entries_.push_back({file, std::move(keys), std::move(vars)});
    }
}

} // namespace bake
