#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "bake/Manifest.h"
#include "bake/Picture.h"
#include "bake/Pool.h"

namespace bake {

/// Reads the sources under one assets folder and turns manifest entries into pictures that stand alone.
class Catalogue {
public:
    explicit Catalogue(std::filesystem::path root) : root_(std::move(root)) {}

    const Manifest& manifest(const std::filesystem::path& folder);

    /// The folder's pictures whose names start with one of `prefixes`. They must not outlive the catalogue.
    std::vector<Picture> pictures(const std::filesystem::path& folder,
                                  const std::vector<std::string>& prefixes = {""});

    std::set<std::filesystem::path> filesRead() const;

private:
    /// Where a picture's keys were written, and the folders in which its motions are looked up.
    struct Scope {
        const Manifest::Entry& entry;
        std::vector<const Manifest*> manifests;
    };

    Json resolveEntry(const Manifest& manifest, const Manifest::Entry& entry);
    Json resolveBorrowed(const Json& reference, const Json& keys, Scope scope);
    Json resolveKeys(Json keys, const Scope& scope);
    static Json resolveMotion(const Json& motion, const Scope& scope, int depth = 0);

    std::filesystem::path root_;
    std::map<std::filesystem::path, Manifest> manifests_;
    std::set<const Manifest::Entry*> resolving_;
    Drawings drawings_;
};

} // namespace bake
