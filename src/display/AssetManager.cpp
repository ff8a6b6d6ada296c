/*
 * Loading has two steps: enqueue() turns the atlas pages and sounds of a folder into jobs, and
 * loadQueue() runs them in slices, frame by frame, until none is left. The jobs fill the maps that
 * the getters read, so a name is found only after its job has run.
 */
#include "display/AssetManager.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "display/Stage.h"
#include "platform/AssetError.h"

namespace display {
namespace {

namespace fs = std::filesystem;

/// A slice is measured in bytes and not in time, so that a load takes the same frames on every machine.
constexpr std::uintmax_t kBytesPerSlice = 4'000'000;

// The order of a directory walk is unspecified. Sorting gives the same job order everywhere, and
// enqueue() needs it for its binary search.
std::vector<fs::path> filesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    try {
        files.assign(fs::recursive_directory_iterator(folder), {});
    } catch (const fs::filesystem_error& error) {
        throw platform::AssetError(folder.string(), error.code().message());
    }
    std::ranges::sort(files);
    return files;
}

// Left and top edges need no comparison with 0, because readAtlasIndex() refuses negative ones.
bool liesOn(const platform::Surface& page, const std::vector<Piece>& pieces) {
    return std::ranges::all_of(pieces, [size = page.size()](const Piece& piece) {
        return piece.source.right() <= size.width && piece.source.bottom() <= size.height;
    });
}

template <class Map>
const auto& findOrThrow(const Map& map, std::string_view name, const char* reason) {
    const auto found = map.find(name);
    if (found == map.end()) throw platform::AssetError(std::string(name), reason);
    return found->second;
}

} // namespace

void AssetManager::enqueue(std::string_view folder) {
    const fs::path path = Stage::current().device().appDir / folder;
    const std::size_t queued = queue_.size();
    const std::vector<fs::path> files = filesUnder(path);
    for (const fs::path& file : files) {
        if (file.filename() == "index.json") {
            for (const AtlasPage& page : readAtlasIndex(file))
                enqueueJob(page.file, [this, page] { loadPage(page); });
        } else if (file.extension() == ".wav") {
            enqueueJob(file, [this, file] {
                sounds_[file.stem()] = Stage::current().device().audio.loadSound(file);
            });
        } else if (file.extension() == ".zst" &&
                   !std::ranges::binary_search(files, file.parent_path() / "index.json")) {
            // A .zst file is loaded only through the index beside it, so without one its pictures
            // would be missing unnoticed.
            throw platform::AssetError((file.parent_path() / "index.json").string(), "it is missing");
        }
    }
    if (queue_.size() == queued)
        throw platform::AssetError((path / "index.json").string(),
                                   "it is missing, and there is no sound beside it");
    folders_.push_back(path);
}

void AssetManager::enqueueJob(const fs::path& file, std::function<void()> run) {
    std::error_code error;
    // The page of fully transparent regions has no file, and asking for the size of an empty path
    // would be an error.
    const std::uintmax_t bytes = file.empty() ? 0 : fs::file_size(file, error);
    if (error) throw platform::AssetError(file.string(), error.message());
    queue_.push_back({std::move(run), bytes});
}

void AssetManager::loadQueue(std::function<void()> onComplete) {
    loading_ = Stage::current().loads_.add([this, onComplete = std::move(onComplete)] {
        loadSlice();
        if (!queue_.empty()) return true;
        onComplete();
        return false;
    });
}

void AssetManager::loadSlice() {
    // The limit is tested before each job, so one larger than a slice still runs, and a slice can
    // overshoot: of files of 3 MB, two run. The job is popped after the body, which still reads
    // its size.
    for (std::uintmax_t bytes = 0; bytes < kBytesPerSlice && !queue_.empty(); queue_.pop_front()) {
        queue_.front().run();
        bytes += queue_.front().bytes;
    }
}

void AssetManager::loadPage(const AtlasPage& page) {
    const auto surface =
        page.file.empty() ? nullptr : Stage::current().device().renderer.loadSurface(page.file);
    // A copy, because the page has to be filled in. Wherever there is a surface the pieces are set
    // too, since an entry that names a page must have them.
    for (Region region : page.regions) {
        if (surface && !liesOn(*surface, *region.pieces))
            throw platform::AssetError(page.file.string(), region.name + " lies outside the page");
        region.page = surface;
        textures_[region.name] = std::make_shared<const Region>(region);
    }
    // A clip gathered earlier may lack pictures that this page has just added under its prefix.
    sequences_.clear();
}

void AssetManager::purge() {
    // Cancelled first, because a load that went on would find the queue empty and call onComplete.
    loading_.cancel();
    queue_.clear();
    textures_.clear();
    sequences_.clear();
    sounds_.clear();
    folders_.clear();
}

Texture AssetManager::getTexture(std::string_view name) const {
    return findOrThrow(textures_, name, "there is no such picture");
}

Frames AssetManager::getTextures(std::string_view prefix) const {
    if (const auto known = sequences_.find(prefix); known != sequences_.end()) return known->second;

    std::vector<Texture> frames;
    // The map is sorted, so names with one prefix stand together from lower_bound() on. The order
    // is that of text: "run_10" comes before "run_2".
    for (auto it = textures_.lower_bound(prefix); it != textures_.end() && it->first.starts_with(prefix);
         ++it) {
        frames.push_back(it->second);
    }
    // No empty clip is ever returned, which Clip relies on when it takes the first frame.
    if (frames.empty()) throw platform::AssetError(std::string(prefix), "there is no such clip");
    return sequences_[std::string(prefix)] = std::make_shared<const std::vector<Texture>>(std::move(frames));
}

std::shared_ptr<platform::Sound> AssetManager::getSound(std::string_view id) const {
    if (const auto found = sounds_.find(id); found != sounds_.end()) return found->second;
    // Each sound is the file of its name in one of the folders.
    std::vector<std::string> files;
    for (const fs::path& folder : folders_) files.push_back((folder / id).string() + ".wav");
    throw platform::AssetError(files.empty() ? std::string(id) : fmt::format("{}", fmt::join(files, " or ")),
                               "it is missing");
}

} // namespace display
