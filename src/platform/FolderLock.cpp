#include "platform/FolderLock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>

namespace platform {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    // Without O_NONBLOCK a pipe in its place would wait for a writer.
    OpenFile file(
        open(fileIn(folder).c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
    if (!file.isOpen() || flock(file.get(), LOCK_EX | LOCK_NB) != 0)
        throw std::system_error(errno, std::generic_category());
    file_ = std::move(file);
}

} // namespace platform
