#include "platform/FileRecordStore.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// More links in a row than this are taken for a loop, as the system itself does.
constexpr int kMostLinks = 40;

class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (descriptor_ >= 0) close(descriptor_);
    }

    int get() const { return descriptor_; }

private:
    int descriptor_;
};

/// Throws std::system_error.
void writeSynced(const fs::path& path, const std::string& text) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    const bool written = file && std::fwrite(text.data(), 1, text.size(), file.get()) == text.size() &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    if (!written) throw std::system_error(errno, std::generic_category());
}

/// A rename only survives a power cut once its folder has been synced too.
void syncFolder(const fs::path& folder) {
    const std::unique_ptr<DIR, int (*)(DIR*)> handle(opendir(folder.c_str()), closedir);
    if (handle) fsync(dirfd(handle.get()));
}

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

/// The first name beside `file` under which nothing is kept yet.
fs::path freeNameBeside(const fs::path& file) {
    std::error_code error;
    for (int number = 1;; ++number) {
        fs::path aside = fmt::format("{}.damaged-{}", file.string(), number);
        if (!fs::exists(fs::symlink_status(aside, error))) return aside;
    }
}

/// Removes the temporary files `<file>.<process id>.tmp` of writes that never came to their rename.
void removeLeftovers(const fs::path& file) {
    const std::string prefix = file.filename().string() + '.';
    const std::string suffix = ".tmp";
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), error)) {
        const std::string left = entry.path().filename().string();
        if (left.size() <= prefix.size() + suffix.size() || !left.starts_with(prefix) ||
            !left.ends_with(suffix))
            continue;
        const std::string_view id =
            std::string_view(left).substr(prefix.size(), left.size() - prefix.size() - suffix.size());
        if (std::ranges::all_of(id, [](char digit) { return digit >= '0' && digit <= '9'; }))
            fs::remove(entry.path(), error);
    }
}

} // namespace

FileRecordStore::FileRecordStore(fs::path folder) : folder_(std::move(folder)) {
    if (folder_.empty()) return;

    // The lock belongs to the open folder, so the system drops it with the process, even a killed one.
    lock_ = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ >= 0 && flock(lock_, LOCK_EX | LOCK_NB) == 0) return;

    const int reason = errno;
    if (lock_ >= 0) close(std::exchange(lock_, -1));
    if (reason == EWOULDBLOCK)
        throw std::runtime_error(
            fmt::format("the game is already running; its saves in {} are in use", folder_.string()));
    fmt::print(stderr, "brakko: cannot lock {} against another copy of the game: {}\n", folder_.string(),
               std::strerror(reason));
}

FileRecordStore::~FileRecordStore() {
    if (lock_ >= 0) close(lock_);
}

std::optional<std::string> FileRecordStore::read(const std::string& name) {
    if (folder_.empty()) return std::nullopt;
    const fs::path path = pathOf(name);
    // Only a process that holds the lock knows that no other one is still writing.
    if (lock_ >= 0) {
        removeLeftovers(path);
        std::error_code error;
        const fs::path target = linked(path);
        if (target != path && fs::is_regular_file(fs::symlink_status(target, error))) removeLeftovers(target);
    }

    const auto unreadable = [&](const std::string& reason) {
        fmt::print(stderr, "brakko: cannot read {}: {}\n", path.string(), reason);
        return std::string();
    };
    // Without O_NONBLOCK a pipe in the record's place would wait for a writer.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        return errno == ENOENT ? std::nullopt : std::optional(unreadable(std::strerror(errno)));
    struct stat status {};
    if (fstat(file.get(), &status) != 0) return unreadable(std::strerror(errno));
    if (!S_ISREG(status.st_mode)) return unreadable("it is not a regular file");

    std::string text;
    std::array<char, 1 << 16> buffer{};
    while (text.size() <= kMostBytes) {
        const ssize_t bytes =
            ::read(file.get(), buffer.data(), std::min(buffer.size(), kMostBytes + 1 - text.size()));
        if (bytes < 0 && errno == EINTR) continue;
        if (bytes < 0) return unreadable(std::strerror(errno));
        if (bytes == 0) break;
        text.append(buffer.data(), static_cast<std::size_t>(bytes));
    }
    if (text.size() > kMostBytes) return unreadable(fmt::format("it is larger than {} bytes", kMostBytes));
    return text;
}

bool FileRecordStore::write(const std::string& name, const std::string& text) {
    const fs::path path = pathOf(name);
    const auto fail = [&](const std::string& reason) {
        fmt::print(stderr, "brakko: cannot save {}: {}\n", path.string(), reason);
        return false;
    };
    if (folder_.empty()) return fail("there is no folder for it");
    if (kept_.contains(name)) return fail("a damaged record is in its place");

    // The new file is written beside the one that it replaces, since a rename cannot leave its file system.
    const fs::path file = linked(path);
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(file, error))) return fail("its links go round in a loop");
    const fs::path temporary = fmt::format("{}.{}.tmp", file.string(), getpid());
    try {
        writeSynced(temporary, text);
        fs::rename(temporary, file);
    } catch (const std::system_error& failure) {
        std::remove(temporary.c_str());
        return fail(failure.code().message());
    }
    syncFolder(file.parent_path());
    return true;
}

void FileRecordStore::setAside(const std::string& name) {
    const fs::path path = pathOf(name);
    std::error_code error;
    // A damaged file that a link names is moved aside where it is, so that the next write keeps the link. A
    // link to anything else is moved itself.
    const fs::path file = linked(path);
    const fs::path damaged = fs::is_regular_file(fs::symlink_status(file, error)) ? file : path;
    const fs::path aside = freeNameBeside(damaged);

    fs::rename(damaged, aside, error);
    if (error) {
        kept_.insert(name);
        fmt::print(stderr, "brakko: {} is damaged and cannot be moved aside: {}\n", path.string(),
                   error.message());
    } else {
        fmt::print(stderr, "brakko: {} is damaged; it is kept as {}\n", path.string(), aside.string());
    }
}

void FileRecordStore::keepCopy(const std::string& name) {
    const fs::path path = pathOf(name);
    const fs::path file = linked(path);
    const fs::path copy = freeNameBeside(file);
    std::error_code error;
    fs::copy_file(file, copy, error);
    if (error) {
        fmt::print(stderr, "brakko: cannot keep a copy of {}: {}\n", path.string(), error.message());
    } else {
        fmt::print(stderr, "brakko: {} as it was read is kept in {}\n", path.string(), copy.string());
    }
}

} // namespace platform
