#include "platform/AtomicFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <stdexcept>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "platform/OpenFile.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// How often a temporary file is made again when another process removed it before its writer held it. A busy
/// machine may hold the writer up between the two again and again while the other process looks for
/// leftovers.
constexpr int kMostTries = 100;

using Folder = std::unique_ptr<DIR, int (*)(DIR*)>;

/// A rename only survives a power cut once its folder has been synced too.
void syncFolder(const fs::path& folder) {
    const Folder handle(opendir(folder.c_str()), closedir);
    if (handle) fsync(dirfd(handle.get()));
}

/// The permissions of the regular file at `path`, if there is one.
std::optional<mode_t> modeOf(const fs::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return status.st_mode & 07777;
}

bool isFileAt(int file, const fs::path& path) {
    struct stat open {};
    struct stat named {};
    return fstat(file, &open) == 0 && lstat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

// Temporary files are named `.<file>.<16 hex digits>.tmp`, which nobody writes by hand, and their writer
// holds a lock on each until it has been renamed, so that only a leftover of a writer that is gone can be
// locked by anyone else.

constexpr std::string_view kSuffix = ".tmp";
constexpr std::size_t kTagLength = 16;

fs::path temporaryBeside(const fs::path& file) {
    std::random_device random;
    const std::uint64_t tag = (std::uint64_t{random()} << 32U) | random();
    return file.parent_path() / fmt::format(".{}.{:016x}.tmp", file.filename().string(), tag);
}

/// The name of the file that the temporary file `name` was to replace, or nothing where it is none.
std::optional<std::string_view> replacedBy(std::string_view name) {
    constexpr std::size_t kAround = 1 + 1 + kTagLength + kSuffix.size();
    if (name.size() <= kAround || !name.starts_with('.') || !name.ends_with(kSuffix)) return std::nullopt;
    const std::string_view tag = name.substr(name.size() - kSuffix.size() - kTagLength - 1, kTagLength + 1);
    const auto isHex = [](char digit) {
        return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f');
    };
    if (!tag.starts_with('.') || !std::all_of(tag.begin() + 1, tag.end(), isHex)) return std::nullopt;
    return name.substr(1, name.size() - kAround);
}

void removeIfItsWriterIsGone(const fs::path& temporary) {
    const OpenFile file(open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.isOpen() && flock(file.get(), LOCK_EX | LOCK_NB) == 0 && isFileAt(file.get(), temporary))
        unlink(temporary.c_str());
}

/// A new temporary file beside `file`, open for writing and locked.
std::pair<fs::path, OpenFile> makeTemporary(const fs::path& file, mode_t mode) {
    for (int tries = 1;; ++tries) {
        fs::path temporary = temporaryBeside(file);
        OpenFile written(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        if (!written.isOpen()) throwLastError();
        if (flock(written.get(), LOCK_EX) != 0) {
            const int reason = errno;
            unlink(temporary.c_str());
            throw std::system_error(reason, std::generic_category());
        }
        // Another process may have taken it for a leftover in the moment before it was locked.
        if (isFileAt(written.get(), temporary)) return {std::move(temporary), std::move(written)};
        if (tries == kMostTries) throw std::system_error(EAGAIN, std::generic_category());
    }
}

void writeAll(int file, const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t bytes = ::write(file, text.data() + done, text.size() - done);
        if (bytes < 0 && errno == EINTR) continue;
        if (bytes < 0) throwLastError();
        done += static_cast<std::size_t>(bytes);
    }
}

} // namespace

void throwLastError() {
    throw std::system_error(errno, std::generic_category());
}

std::optional<std::vector<std::string>> namesIn(const fs::path& folder) {
    const Folder handle(opendir(folder.c_str()), closedir);
    if (!handle) return std::nullopt;
    std::vector<std::string> names;
    while (const dirent* entry = readdir(handle.get())) names.emplace_back(entry->d_name);
    return names;
}

std::string readWhole(int file, std::size_t most) {
    struct stat status {};
    if (fstat(file, &status) != 0) throw std::runtime_error(std::strerror(errno));
    if (!S_ISREG(status.st_mode)) throw std::runtime_error("it is not a regular file");
    std::string text;
    std::array<char, 1 << 16> buffer{};
    while (text.size() <= most) {
        const ssize_t bytes = ::read(file, buffer.data(), std::min(buffer.size(), most + 1 - text.size()));
        if (bytes < 0 && errno == EINTR) continue;
        if (bytes < 0) throw std::runtime_error(std::strerror(errno));
        if (bytes == 0) return text;
        text.append(buffer.data(), static_cast<std::size_t>(bytes));
    }
    throw std::runtime_error(fmt::format("it is larger than {} bytes", most));
}

std::optional<std::string> textOf(const fs::path& path, std::size_t most) {
    const OpenFile file(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    try {
        if (file.isOpen()) return readWhole(file.get(), most);
    } catch (const std::runtime_error&) {
    }
    return std::nullopt;
}

void replace(const fs::path& file, const std::string& text, const fs::path& like) {
    const std::optional<mode_t> mode = modeOf(like);
    const auto [temporary, written] = makeTemporary(file, mode.value_or(0666));
    try {
        if (mode && fchmod(written.get(), *mode) != 0) throwLastError();
        writeAll(written.get(), text);
        if (fsync(written.get()) != 0 || std::rename(temporary.c_str(), file.c_str()) != 0) throwLastError();
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
    syncFolder(file.parent_path());
}

void removeLeftovers(const fs::path& folder, const std::function<bool(std::string_view)>& replaced) {
    // What cannot be listed cannot be found.
    for (const std::string& name : namesIn(folder).value_or(std::vector<std::string>())) {
        if (const std::optional<std::string_view> file = replacedBy(name); file && replaced(*file))
            removeIfItsWriterIsGone(folder / name);
    }
}

} // namespace platform
