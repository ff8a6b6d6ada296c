/*
 * Resolves manifest entries into complete key sets and builds pictures from them. An entry's own
 * keys are checked and their motions and inserts expanded, then they are laid over a base: the
 * entry that it borrows from, resolved the same way first, or else just the manifest's sources.
 * Manifests are loaded on first use and stay in the map, whose nodes do not move, so scopes and
 * the set of entries in progress can hold plain pointers into them.
 */
#include "bake/Catalogue.h"

#include <algorithm>

#include "bake/Error.h"

namespace fs = std::filesystem;

namespace bake {
namespace {

// Looking up a name and following "extends" each take one level, so a chain of 16 named motions
// still passes and a 17th fails.
constexpr int kMaxExtends = 32;

/// A borrower's fixed pose has to win over the motion that came with the picture.
void dropPosedChannels(Json& motions, const Json& set) {
    for (Json& motion : motions) {
        for (const auto& [part, channels] : set.items()) {
            if (!member(motion, "tracks").contains(part)) continue;
            for (const auto& channel : channels.items()) motion["tracks"][part].erase(channel.key());
        }
    }
}

Json overlay(Json base, const Json& keys) {
    if (base.contains("motion")) dropPosedChannels(base["motion"], member(keys, "set"));
    // An inherited frame belongs to the motion being replaced. This must precede the loop, which
    // may put in a frame of the new keys.
    if (keys.contains("motion")) base.erase("frame");
    // Sources are appended and styles joined with the new text last, so its declarations win. In
    // "set" and "parts" a null removes a member, "insert" is replaced slot by slot, and other keys
    // are replaced whole.
    for (const auto& [key, value] : keys.items()) {
        if (key == "sources") {
            for (const Json& source : value) base[key].push_back(source);
        } else if (key == "style") {
            base[key] = base.value(key, "") + value.get<std::string>();
        } else if (key == "set" || key == "parts") {
            base[key].merge_patch(value);
        } else if (key == "insert") {
            base[key].update(value);
        } else {
            base[key] = value;
        }
    }
    return base;
}

} // namespace

const Manifest& Catalogue::manifest(const fs::path& folder) {
    return manifests_.try_emplace(folder, root_, folder).first->second;
}

std::vector<Picture> Catalogue::pictures(const fs::path& folder, const std::vector<std::string>& prefixes) {
    const Manifest& home = manifest(folder);
    std::vector<Picture> pictures;
    for (const Manifest::Entry& entry : home.entries()) {
        const std::string name = entry.keys.at("name");
        if (std::ranges::none_of(prefixes, [&](const auto& prefix) { return name.starts_with(prefix); }))
            continue;
        // This stands outside within() because resolveEntry() already puts the same place before
        // its errors.
        const Json keys = resolveEntry(home, entry);
        const std::string origin = fmt::format("{}: {}", entry.file.string(), name);
        within(origin, [&] { pictures.emplace_back(keys, drawings_).origin = origin; });
    }
    return pictures;
}

// Covers only what has been loaded so far, so it has to be called after the pictures are made.
std::set<fs::path> Catalogue::filesRead() const {
    std::set<fs::path> files = drawings_.files();
    for (const auto& [folder, manifest] : manifests_)
        files.insert(manifest.files().begin(), manifest.files().end());
    return files;
}

Json Catalogue::resolveEntry(const Manifest& manifest, const Manifest::Entry& entry) {
    return within(fmt::format("{}: {}", entry.file.string(), asText(entry.keys.at("name"))), [&] {
        // An entry met again while it is still being resolved is a loop, such as A like B like A.
        // It is taken out at the end, so two pictures may borrow from the same one.
        if (!resolving_.insert(&entry).second) fail("the picture is made from itself");
        const Scope scope{entry, {&manifest}};
        Json keys = entry.keys;
        // resolveKeys() would reject "like" as an unknown key.
        keys.erase("like");
        const Json& like = member(entry.keys, "like");
        if (!like.is_null()) requireKnownKeys(like, {"from", "name"});
        Json resolved = like.is_null() ? overlay({{"sources", manifest.sources()}}, resolveKeys(keys, scope))
                                       : resolveBorrowed(like, keys, scope);
        resolving_.erase(&entry);
        return resolved;
    });
}

Json Catalogue::resolveBorrowed(const Json& reference, const Json& keys, Scope scope) {
    const Manifest& home = *scope.manifests.front();
    const Json& from = member(reference, "from");
    const Manifest& lender = from.is_null() ? home : manifest(home.locate(scope.entry.file, from));
    // The scope is a copy, so the lender is added for this call only. It comes after the
    // borrower's manifest, whose motions therefore win where both have the name.
    scope.manifests.push_back(&lender);
    return overlay(resolveEntry(lender, lender.entry(reference.at("name"))), resolveKeys(keys, scope));
}

Json Catalogue::resolveKeys(Json keys, const Scope& scope) {
    requireKnownKeys(keys, {"name", "size", "draw", "view", "density", "loose", "repeat", "sources", "parts",
                            "set", "style", "motion", "frame", "insert"});
    keys["sources"] = asList(member(keys, "sources"));
    // Paths are located before overlay() mixes sources from several entries, while the file that
    // named them is still known.
    for (Json& source : keys["sources"]) source = scope.manifests.front()->locate(scope.entry.file, source);
    if (keys.contains("motion")) {
        keys["motion"] = asList(keys["motion"]);
        for (Json& motion : keys["motion"])
            motion = substitute(resolveMotion(motion, scope), scope.entry.vars);
    }
    if (keys.contains("insert")) {
        for (Json& inserted : keys["insert"]) {
            Json own = inserted;
            own.erase("from");
            // Only the first manifest is passed on; the lender of the surrounding picture plays no
            // part in an insert.
            inserted = resolveBorrowed(inserted, own, {scope.entry, {scope.manifests.front()}});
        }
    }
    return keys;
}

Json Catalogue::resolveMotion(const Json& motion, const Scope& scope, int depth) {
    if (depth > kMaxExtends) fail("a motion extends itself");
    if (motion.is_string()) {
        for (const Manifest* manifest : scope.manifests) {
            const Json& named = manifest->motion(motion);
            if (!named.is_null()) return resolveMotion(named, scope, depth + 1);
        }
        fail("unknown motion {}", motion.dump());
    }
    if (!motion.contains("extends")) return motion;
    Json merged = resolveMotion(motion["extends"], scope, depth + 1);
    // The motion's own members win over those it extends, and a null removes one. The patch also
    // brings in "extends", which is then erased.
    merged.merge_patch(motion);
    merged.erase("extends");
    return merged;
}

} // namespace bake
