#pragma once

#include <filesystem>

#include "platform/OpenFile.h"

namespace platform {

/// The lock that one process at a time holds on a folder. It is always that of the file `.lock` in the
/// folder, whatever the folder lets this user do, so that every process that can reach the folder takes the
/// same one. It belongs to an open file, so the system drops it with the process, however that ends.
class FolderLock {
public:
    /// Holds nothing.
    FolderLock() = default;
    /// Takes the lock without waiting. Throws std::system_error where it cannot, with EWOULDBLOCK where
    /// another process holds it.
    explicit FolderLock(const std::filesystem::path& folder);

    bool held() const { return file_.isOpen(); }

    /// The file that carries the lock of `folder`.
    static std::filesystem::path fileIn(const std::filesystem::path& folder) { return folder / ".lock"; }

private:
    OpenFile file_;
};

} // namespace platform
