/*
 * A worker thread fulfils one promise per file, in order, while take() waits on the matching
 * future. Paths are normalised lexically on both sides, so that "a/./b" and "a/b" find the same
 * picture.
 */
#include "platform/UnpackAhead.h"

#include <utility>

#include "platform/PixelFile.h"

namespace platform {
namespace {

using Job = std::pair<std::filesystem::path, std::promise<UnpackedPicture>>;

UnpackedPicture unpack(const std::filesystem::path& file) {
    PixelFile picture(file);
    return {picture.width(), picture.height(), picture.readAll()};
}

} // namespace

UnpackAhead::UnpackAhead(const std::vector<std::filesystem::path>& files) {
    std::vector<Job> jobs;
    for (const std::filesystem::path& file : files) {
        std::promise<UnpackedPicture>& promise =
            jobs.emplace_back(file, std::promise<UnpackedPicture>()).second;
        // The promise may move when the vector grows, but its future stays tied to the shared
        // state.
        pictures_.emplace(file.lexically_normal(), promise.get_future());
    }
    worker_ = std::jthread([jobs = std::move(jobs)](const std::stop_token& stop) mutable {
        for (auto& [file, promise] : jobs) {
            if (stop.stop_requested()) return;
            try {
                promise.set_value(unpack(file));
            } catch (...) {
                promise.set_exception(std::current_exception());
            }
        }
    });
}

std::optional<UnpackedPicture> UnpackAhead::take(const std::filesystem::path& file) {
    const auto found = pictures_.find(file.lexically_normal());
    if (found == pictures_.end()) return std::nullopt;
    std::future<UnpackedPicture> picture = std::move(found->second);
    // The entry goes before the wait, so a second call finds nothing even if this one throws.
    pictures_.erase(found);
    return picture.get();
}

} // namespace platform
