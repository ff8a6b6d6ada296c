#include "platform/FileRecordStore.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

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
/// Carries the lock of the folder.
constexpr const char* kLockFile = ".lock";
/// Far beyond the number of any damaged record that the game keeps, which grows by one at a time.
constexpr long kHighestKept = 1L << 40;
/// How often a temporary file is made again when another process removed it before its writer held it.
constexpr int kMostTries = 3;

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

[[noreturn]] void throwError() {
    throw std::system_error(errno, std::generic_category());
}

/// A rename only survives a power cut once its folder has been synced too.
void syncFolder(const fs::path& folder) {
    const std::unique_ptr<DIR, int (*)(DIR*)> handle(opendir(folder.c_str()), closedir);
    if (handle) fsync(dirfd(handle.get()));
}

/// The names in a folder; empty when it cannot be listed.
std::optional<std::vector<std::string>> namesIn(const fs::path& folder) {
    const std::unique_ptr<DIR, int (*)(DIR*)> handle(opendir(folder.c_str()), closedir);
    if (!handle) return std::nullopt;
    std::vector<std::string> names;
    while (const dirent* entry = readdir(handle.get())) names.emplace_back(entry->d_name);
    return names;
}

/// The number that `text` spells in plain decimal digits, with no leading zero.
std::optional<long> numberIn(std::string_view text) {
    long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || text.starts_with('0') ||
        !std::ranges::all_of(text, [](char digit) { return digit >= '0' && digit <= '9'; }))
        return std::nullopt;
    return number;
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

bool isRegular(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(fs::symlink_status(path, error));
}

/// Reads an open file of at most `most` bytes. Says why it cannot.
std::optional<std::string> readAll(int file, std::size_t most, std::string& reason) {
    std::string text;
    std::array<char, 1 << 16> buffer{};
    while (text.size() <= most) {
        const ssize_t bytes = ::read(file, buffer.data(), std::min(buffer.size(), most + 1 - text.size()));
        if (bytes < 0 && errno == EINTR) continue;
        if (bytes < 0) {
            reason = std::strerror(errno);
            return std::nullopt;
        }
        if (bytes == 0) return text;
        text.append(buffer.data(), static_cast<std::size_t>(bytes));
    }
    reason = fmt::format("it is larger than {} bytes", most);
    return std::nullopt;
}

/// The text of a regular file of at most `most` bytes, or nothing.
std::optional<std::string> textOf(const fs::path& path, std::size_t most) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (file.get() < 0 || fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    std::string reason;
    return readAll(file.get(), most, reason);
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

fs::path temporaryBeside(const fs::path& file) {
    std::random_device random;
    const std::uint64_t tag = (std::uint64_t{random()} << 32U) | random();
    return file.parent_path() / fmt::format(".{}.{:016x}.tmp", file.filename().string(), tag);
}

/// Whether `name` is a temporary file of `file` or of one of its kept damaged records.
bool isTemporaryOf(std::string_view name, const std::string& file) {
    const std::string prefix = '.' + file + '.';
    constexpr std::string_view kSuffix = ".tmp";
    constexpr std::size_t kTagLength = 16;
    if (!name.starts_with(prefix) || !name.ends_with(kSuffix)) return false;
    std::string_view rest = name.substr(prefix.size(), name.size() - prefix.size() - kSuffix.size());
    if (constexpr std::string_view kKept = "damaged-"; rest.starts_with(kKept)) {
        const std::size_t dot = rest.find('.');
        if (dot == std::string_view::npos || !numberIn(rest.substr(kKept.size(), dot - kKept.size())))
            return false;
        rest.remove_prefix(dot + 1);
    }
    return rest.size() == kTagLength && std::ranges::all_of(rest, [](char digit) {
               return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f');
           });
}

void removeIfItsWriterIsGone(const fs::path& temporary) {
    const Descriptor file(open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.get() >= 0 && flock(file.get(), LOCK_EX | LOCK_NB) == 0 && isFileAt(file.get(), temporary))
        unlink(temporary.c_str());
}

/// Removes the temporary files beside `file` of writes that never came to their rename.
void removeLeftovers(const fs::path& file) {
    const std::string own = file.filename().string();
    for (const std::string& name : namesIn(file.parent_path()).value_or(std::vector<std::string>())) {
        if (isTemporaryOf(name, own)) removeIfItsWriterIsGone(file.parent_path() / name);
    }
}

/// A new temporary file beside `file`, open for writing and locked.
std::pair<fs::path, int> makeTemporary(const fs::path& file, mode_t mode) {
    for (int tries = 1;; ++tries) {
        fs::path temporary = temporaryBeside(file);
        const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (descriptor < 0) throwError();
        if (flock(descriptor, LOCK_EX) != 0) {
            const int reason = errno;
            unlink(temporary.c_str());
            close(descriptor);
            throw std::system_error(reason, std::generic_category());
        }
        // Another process may have taken it for a leftover in the moment before it was locked.
        if (isFileAt(descriptor, temporary)) return {std::move(temporary), descriptor};
        close(descriptor);
        if (tries == kMostTries) throw std::system_error(EAGAIN, std::generic_category());
    }
}

/// Puts `text`, once it is on the disk, in the place of `file` at once, or leaves `file` as it was. A file
/// that replaces another takes its permissions. Throws std::system_error.
void replace(const fs::path& file, const std::string& text, std::optional<mode_t> mode) {
    const auto [temporary, descriptor] = makeTemporary(file, mode.value_or(0666));
    const Descriptor written(descriptor);
    try {
        if (mode && fchmod(written.get(), *mode) != 0) throwError();
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t bytes = ::write(written.get(), text.data() + done, text.size() - done);
            if (bytes < 0 && errno == EINTR) continue;
            if (bytes < 0) throwError();
            done += static_cast<std::size_t>(bytes);
        }
        if (fsync(written.get()) != 0 || std::rename(temporary.c_str(), file.c_str()) != 0) throwError();
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
    syncFolder(file.parent_path());
}

// Damaged records are kept beside the file as `<file>.damaged-<number>`, the newest with the highest number.

fs::path keptAs(const fs::path& file, long number) {
    return fmt::format("{}.damaged-{}", file.string(), number);
}

/// The numbers of the damaged records kept beside `file`, lowest first. Throws std::system_error where its
/// folder cannot be listed, since then nothing shows which numbers are taken.
std::vector<long> keptNumbers(const fs::path& file) {
    const std::optional<std::vector<std::string>> names = namesIn(file.parent_path());
    if (!names) throw std::system_error(errno, std::generic_category(), "its folder cannot be listed");
    std::vector<long> numbers;
    const std::string prefix = file.filename().string() + ".damaged-";
    for (const std::string& name : *names) {
        if (!name.starts_with(prefix)) continue;
        // A number that the game would never count to was not kept by it, and is left alone.
        if (const std::optional<long> number = numberIn(std::string_view(name).substr(prefix.size()));
            number && *number <= kHighestKept)
            numbers.push_back(*number);
    }
    std::ranges::sort(numbers);
    return numbers;
}

/// Keeps the newest few damaged records beside `file`. A folder in the place of a record is not removed.
void removeOldestKept(const fs::path& file) {
    const std::vector<long> numbers = keptNumbers(file);
    for (std::size_t i = 0; i + FileRecordStore::kMostKept < numbers.size(); ++i) {
        const fs::path old = keptAs(file, numbers[i]);
        std::error_code error;
        if (!fs::is_directory(fs::symlink_status(old, error))) fs::remove(old, error);
    }
}

} // namespace

FileRecordStore::FileRecordStore(fs::path folder) : folder_(std::move(folder)) {
    if (folder_.empty()) return;

    // The lock belongs to an open file, so the system drops it with the process, even a killed one. It is
    // always the same file in the folder, whatever the folder lets this user do, so that every copy of the
    // game that can reach the folder takes the one lock. It is opened without waiting, since a pipe in its
    // place would wait for a writer.
    lock_ =
        open((folder_ / kLockFile).c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (lock_ >= 0 && flock(lock_, LOCK_EX | LOCK_NB) == 0) return;
    const int reason = errno;
    if (lock_ >= 0) close(std::exchange(lock_, -1));
    if (reason == EWOULDBLOCK)
        throw std::runtime_error(
            fmt::format("the game is already running; its saves in {} are in use", folder_.string()));
    fmt::print(stderr,
               "brakko: cannot lock {} against another copy of the game: {}; progress will not be saved\n",
               folder_.string(), std::strerror(reason));
}

FileRecordStore::~FileRecordStore() {
    if (lock_ >= 0) close(lock_);
}

std::optional<std::string> FileRecordStore::read(const std::string& name) {
    if (folder_.empty()) return std::nullopt;
    const fs::path path = pathOf(name);
    // A process that may not write leaves the folder as it is.
    if (lock_ >= 0) {
        removeLeftovers(path);
        const fs::path target = linked(path);
        if (target != path && isRegular(target)) removeLeftovers(target);
    }

    const auto unreadable = [&](const std::string& reason) {
        fmt::print(stderr, "brakko: cannot read {}: {}\n", path.string(), reason);
        return std::string();
    };
    // Without O_NONBLOCK a pipe in the record's place would wait for a writer.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0 && (errno == EACCES || errno == EPERM)) {
        // Nothing shows that it is damaged, and it may well hold somebody's progress.
        // Without the lock, that nothing will be saved has been said already.
        fmt::print(stderr, "brakko: cannot read {}: {}; it is left as it is{}\n", path.string(),
                   std::strerror(errno), lock_ >= 0 ? ", and progress will not be saved" : "");
        unreadable_.insert(name);
        return std::nullopt;
    }
    if (file.get() < 0)
        return errno == ENOENT ? std::nullopt : std::optional(unreadable(std::strerror(errno)));
    struct stat status {};
    if (fstat(file.get(), &status) != 0) return unreadable(std::strerror(errno));
    if (!S_ISREG(status.st_mode)) return unreadable("it is not a regular file");

    std::string reason;
    std::optional<std::string> text = readAll(file.get(), kMostBytes, reason);
    return text ? std::move(text) : unreadable(reason);
}

bool FileRecordStore::write(const std::string& name, const std::string& text) {
    // Where nothing can be saved, that has been said once, at the start.
    if (folder_.empty() || lock_ < 0 || unreadable_.contains(name)) return false;
    const fs::path path = pathOf(name);
    const auto fail = [&](const std::string& reason) {
        fmt::print(stderr, "brakko: cannot save {}: {}\n", path.string(), reason);
        return false;
    };
    if (kept_.contains(name)) return fail("a damaged record is in its place");

    // The new file is written beside the one that it replaces, since a rename cannot leave its file system.
    const fs::path file = linked(path);
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(file, error))) return fail("its links go round in a loop");
    try {
        replace(file, text, modeOf(file));
    } catch (const std::system_error& failure) {
        return fail(failure.code().message());
    }
    return true;
}

void FileRecordStore::setAside(const std::string& name) {
    // Where nothing is written, nothing needs to be moved out of the way.
    if (lock_ < 0 || unreadable_.contains(name)) return;
    const fs::path path = pathOf(name);
    // A damaged file that a link names is moved aside where it is, so that the next write keeps the link. A
    // link to anything else is moved itself.
    const fs::path file = linked(path);
    const fs::path damaged = isRegular(file) ? file : path;
    try {
        const std::vector<long> numbers = keptNumbers(damaged);
        // The same damage found again takes the place of the copy that holds it already.
        const std::optional<std::string> text = textOf(damaged, kMostBytes);
        const bool again =
            text && !numbers.empty() && textOf(keptAs(damaged, numbers.back()), kMostBytes) == text;
        const fs::path aside = keptAs(damaged, numbers.empty() ? 1 : numbers.back() + (again ? 0 : 1));
        if (std::rename(damaged.c_str(), aside.c_str()) != 0) throwError();
        removeOldestKept(damaged);
        fmt::print(stderr, "brakko: {} is damaged; it is kept as {}\n", path.string(), aside.string());
    } catch (const std::system_error& failure) {
        kept_.insert(name);
        fmt::print(stderr, "brakko: {} is damaged and cannot be moved aside: {}\n", path.string(),
                   failure.what());
    }
}

void FileRecordStore::keepCopy(const std::string& name) {
    if (lock_ < 0 || unreadable_.contains(name)) return;
    const fs::path path = pathOf(name);
    const fs::path file = linked(path);
    const auto failed = [&](const std::string& reason) {
        fmt::print(stderr, "brakko: cannot keep a copy of {}: {}\n", path.string(), reason);
    };
    const std::optional<std::string> text = textOf(file, kMostBytes);
    if (!text) return failed("it can no longer be read");

    try {
        const std::vector<long> numbers = keptNumbers(file);
        fs::path copy = keptAs(file, numbers.empty() ? 1 : numbers.back() + 1);
        if (!numbers.empty() && textOf(keptAs(file, numbers.back()), kMostBytes) == text) {
            copy = keptAs(file, numbers.back());
        } else {
            replace(copy, *text, modeOf(file));
            removeOldestKept(file);
        }
        fmt::print(stderr, "brakko: {} as it was read is kept in {}\n", path.string(), copy.string());
    } catch (const std::system_error& failure) {
        // The first save would replace the values that were not used, which may be all that shows what
        // went wrong.
        kept_.insert(name);
        failed(failure.what());
    }
}

} // namespace platform
