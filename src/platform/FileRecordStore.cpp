#include "platform/FileRecordStore.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>

#include "platform/AtomicFile.h"
#include "platform/KeptCopies.h"
#include "platform/OpenFile.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// More links in a row than this are taken for a loop, as the system itself does.
constexpr int kMostLinks = 40;

/// The file that a link in the place of `path` names, through any further links; `path` itself when it is
/// no link. A loop of links gives a link.
fs::path linked(fs::path path) {
    std::error_code error;
    for (int links = 0; links < kMostLinks && fs::is_symlink(fs::symlink_status(path, error)); ++links) {
        const fs::path target = fs::read_symlink(path, error);
        if (error) break;
        path = path.parent_path() / target;
    }
    return path;
}

bool isRegular(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(fs::symlink_status(path, error));
}

/// Removes what writes of `file` and of its kept copies left beside it.
void removeLeftoversOf(const fs::path& file) {
    const std::string own = file.filename().string();
    removeLeftovers(file.parent_path(),
                    [&](std::string_view name) { return name == own || KeptCopies::isCopyOf(name, own); });
}

} // namespace

FileRecordStore::FileRecordStore(fs::path folder) : folder_(std::move(folder)) {
    if (folder_.empty()) return;
    try {
        lock_ = FolderLock(folder_);
    } catch (const std::system_error& failure) {
        if (failure.code() == std::errc::operation_would_block)
            throw std::runtime_error(
                fmt::format("the game is already running; its saves in {} are in use", folder_.string()));
        // What keeps the lock from being taken is the file that carries it, such as a link or a folder in its
        // place, or one of another user's, so that is the one named.
        fmt::print(
            stderr,
            "brakko: cannot lock {} against another copy of the game: {}; progress will not be saved\n",
            FolderLock::fileIn(folder_).string(), failure.what());
    }
}

std::optional<std::string> FileRecordStore::heldBack(const std::string& name) const {
    // Where nothing can be saved, that has been said once, at the start.
    if (!lock_.held()) return "";
    const auto held = held_.find(name);
    return held == held_.end() ? std::nullopt : std::optional(held->second);
}

std::optional<std::string> FileRecordStore::read(const std::string& name) {
    if (folder_.empty()) return std::nullopt;
    const fs::path path = pathOf(name);
    // A process that may not write leaves the folder as it is.
    if (lock_.held()) {
        removeLeftoversOf(path);
        if (const fs::path target = linked(path); target != path && isRegular(target))
            removeLeftoversOf(target);
    }
    // Without O_NONBLOCK a pipe in the record's place would wait for a writer.
    const OpenFile file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file.isOpen() && (errno == EACCES || errno == EPERM)) {
        // Nothing shows that it is damaged, and it may well hold somebody's progress. Without the lock, that
        // nothing will be saved has been said already.
        fmt::print(stderr, "brakko: cannot read {}: {}; it is left as it is{}\n", path.string(),
                   std::strerror(errno), lock_.held() ? ", and progress will not be saved" : "");
        held_.emplace(name, "");
        return std::nullopt;
    }
    if (!file.isOpen() && errno == ENOENT) return std::nullopt;
    try {
        if (!file.isOpen()) throw std::runtime_error(std::strerror(errno));
        return readWhole(file.get(), kMostBytes);
    } catch (const std::runtime_error& failure) {
        fmt::print(stderr, "brakko: cannot read {}: {}\n", path.string(), failure.what());
        return std::string();
    }
}

bool FileRecordStore::write(const std::string& name, const std::string& text) {
    const fs::path path = pathOf(name);
    const auto failed = [&](const std::string& reason) {
        if (!reason.empty()) fmt::print(stderr, "brakko: cannot save {}: {}\n", path.string(), reason);
        return false;
    };
    if (const std::optional<std::string> reason = heldBack(name)) return failed(*reason);
    // The new file is written beside the one that it replaces, since a rename cannot leave its file system.
    const fs::path file = linked(path);
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(file, error))) return failed("its links go round in a loop");
    try {
        replace(file, text, file);
    } catch (const std::system_error& failure) {
        return failed(failure.what());
    }
    return true;
}

void FileRecordStore::setAside(const std::string& name) {
    // Where nothing is written, nothing needs to be moved out of the way.
    if (heldBack(name)) return;
    const fs::path path = pathOf(name);
    // A damaged file that a link names is moved aside where it is, so that the next write keeps the link. A
    // link to anything else is moved itself.
    const fs::path file = linked(path);
    const fs::path damaged = isRegular(file) ? file : path;
    try {
        KeptCopies copies(damaged);
        const KeptCopies::Place aside = copies.placeFor(textOf(damaged, kMostBytes));
        if (std::rename(damaged.c_str(), aside.path.c_str()) != 0) throwLastError();
        copies.added(aside);
        fmt::print(stderr, "brakko: {} is damaged; it is kept as {}\n", path.string(), aside.path.string());
    } catch (const std::system_error& failure) {
        held_.emplace(name, "a damaged record is in its place");
        fmt::print(stderr, "brakko: {} is damaged and cannot be moved aside: {}\n", path.string(),
                   failure.what());
    }
}

void FileRecordStore::keepCopy(const std::string& name) {
    if (heldBack(name)) return;
    const fs::path path = pathOf(name);
    const fs::path file = linked(path);
    try {
        const std::optional<std::string> text = textOf(file, kMostBytes);
        if (!text) throw std::runtime_error("it can no longer be read");
        KeptCopies copies(file);
        const KeptCopies::Place copy = copies.placeFor(text);
        if (!copy.same) replace(copy.path, *text, file);
        copies.added(copy);
        fmt::print(stderr, "brakko: {} as it was read is kept in {}\n", path.string(), copy.path.string());
    } catch (const std::runtime_error& failure) {
        // The first save would replace the values that were not used, which may be all that shows what went
        // wrong.
        held_.emplace(name, "no copy of it as it was read could be kept");
        fmt::print(stderr, "brakko: cannot keep a copy of {}: {}\n", path.string(), failure.what());
    }
}

} // namespace platform
