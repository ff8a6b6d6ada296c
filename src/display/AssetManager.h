#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "display/AtlasIndex.h"
#include "display/Subscription.h"
#include "display/Texture.h"
#include "platform/Audio.h"

namespace display {

/// Loads whole folders of atlases and sounds, a slice each frame, and serves their contents by name.
/// Whatever is missing or damaged throws platform::AssetError.
class AssetManager {
public:
    AssetManager() = default;
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;

    /// Queues a folder beside the program, with its sub-folders.
    void enqueue(std::string_view folder);

    /// Loads what is queued. `onComplete` runs once, on a later frame, unless purge() comes first.
    void loadQueue(std::function<void()> onComplete);

    /// Empties the manager and cancels its load. Objects that still show a texture keep it alive.
    void purge();

    Texture getTexture(std::string_view name) const;
    /// Every texture whose name begins with `prefix`, in name order.
    Frames getTextures(std::string_view prefix) const;
    std::shared_ptr<platform::Sound> getSound(std::string_view id) const;

    bool empty() const { return textures_.empty() && sounds_.empty(); }

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    /// One page or sound, with the size of its file as a measure of the work.
    struct Job {
        std::function<void()> run;
        std::uintmax_t bytes = 0;
    };

    void enqueueJob(const std::filesystem::path& file, std::function<void()> run);
    void loadSlice();
    void loadPage(const AtlasPage& page);

    std::deque<Job> queue_;
    /// The folders queued since the last purge, which a missing sound is looked for in.
    std::vector<std::filesystem::path> folders_;
    Subscription loading_;
    ByName<Texture> textures_;
    mutable ByName<Frames> sequences_;
    ByName<std::shared_ptr<platform::Sound>> sounds_;
};

} // namespace display
