#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Files that are read whole and replaced whole, at once: a reader finds the old text or the new one, never a
// part, even after the writer was killed or the power was cut.

namespace platform {

/// Throws std::system_error for errno.
[[noreturn]] void throwLastError();

/// The names in a folder, or nothing where it cannot be listed, with errno saying why.
std::optional<std::vector<std::string>> namesIn(const std::filesystem::path& folder);

/// The text of an open regular file of at most `most` bytes. Throws std::runtime_error that says why not.
std::string readWhole(int file, std::size_t most);

/// The text of the regular file at `path`, not through a link, of at most `most` bytes, or nothing.
std::optional<std::string> textOf(const std::filesystem::path& path, std::size_t most);

/// Puts `text`, once it is on the disk, in the place of `file` at once, or leaves `file` as it was. It takes
/// the permissions of the regular file `like` where there is one. Throws std::system_error.
void replace(const std::filesystem::path& file, const std::string& text, const std::filesystem::path& like);

/// Removes from `folder` the temporary files that writes which never came to their rename left there, of the
/// files whose names `replaced` takes, once their writer is gone.
void removeLeftovers(const std::filesystem::path& folder,
                     const std::function<bool(std::string_view)>& replaced);

} // namespace platform
