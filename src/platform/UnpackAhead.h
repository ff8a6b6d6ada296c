#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <thread>
#include <vector>

namespace platform {

/// A whole picture, unpacked: blue, green, red and alpha bytes, row after row.
struct UnpackedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    int pitch() const { return width * 4; }
};

/// Unpacks baked pictures on a thread of its own, in the order given, while the main thread does other work,
/// such as opening the window.
class UnpackAhead {
public:
    explicit UnpackAhead(const std::vector<std::filesystem::path>& files);

    /// Hands over a picture, once it is unpacked. Nothing if it is none of those given, or was taken before.
    /// An AssetError that the file gave is thrown here.
    std::optional<UnpackedPicture> take(const std::filesystem::path& file);

private:
    std::map<std::filesystem::path, std::future<UnpackedPicture>> pictures_;
    /// Declared last, so that it has stopped before the pictures go.
    std::jthread worker_;
};

} // namespace platform
