#include "platform/FileRecordStore.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include <dirent.h>
#include <fmt/core.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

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

} // namespace

std::optional<std::string> FileRecordStore::read(const std::string& name) {
    std::error_code error;
    if (folder_.empty() || fs::status(pathOf(name), error).type() == fs::file_type::not_found)
        return std::nullopt;

    std::ostringstream text;
    text << std::ifstream(pathOf(name), std::ios::binary).rdbuf();
    return text.str();
}

bool FileRecordStore::write(const std::string& name, const std::string& text) {
    const fs::path path = pathOf(name);
    const auto fail = [&](const std::string& reason) {
        fmt::print(stderr, "brakko: cannot save {}: {}\n", path.string(), reason);
        return false;
    };
    if (folder_.empty()) return fail("there is no folder for it");
    if (kept_.contains(name)) return fail("a damaged record is in its place");

    // The process id keeps two running games from writing into the same file.
    const fs::path temporary = fmt::format("{}.{}.tmp", path.string(), getpid());
    try {
        writeSynced(temporary, text);
        fs::rename(temporary, path);
    } catch (const std::system_error& error) {
        std::remove(temporary.c_str());
        return fail(error.code().message());
    }
    syncFolder(folder_);
    return true;
}

void FileRecordStore::setAside(const std::string& name) {
    const fs::path path = pathOf(name);
    std::error_code error;
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged-{}", path.string(), number);
    }

    fs::rename(path, aside, error);
    if (error) {
        kept_.insert(name);
        fmt::print(stderr, "brakko: {} is damaged and cannot be moved aside: {}\n", path.string(),
                   error.message());
    } else {
        fmt::print(stderr, "brakko: {} is damaged; it is kept as {}\n", path.string(), aside.string());
    }
}

} // namespace platform
