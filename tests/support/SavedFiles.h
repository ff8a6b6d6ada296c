#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "platform/FolderLock.h"

namespace test {

/// What is in a save folder but its lock, which the store puts there at its start.
inline std::set<std::string> filesIn(const std::filesystem::path& folder) {
    const std::filesystem::path lock = platform::FolderLock::fileIn(folder).filename();
    std::set<std::string> names;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename() != lock) names.insert(entry.path().filename().string());
    }
    return names;
}

} // namespace test
