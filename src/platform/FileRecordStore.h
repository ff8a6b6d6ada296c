#pragma once

#include <filesystem>
#include <map>

#include "platform/FolderLock.h"
#include "platform/RecordStore.h"

namespace platform {

/// Keeps each record as `<name>.json` in one folder. A write is atomic, reaches the disk before it returns
/// and keeps the permissions of the file that it replaces. A record may be a link to a file elsewhere: that
/// file is read and replaced, and the link stays. Damaged records are kept beside it (`KeptCopies`); where
/// none can be kept, the record stays where it is and is not written over.
class FileRecordStore : public RecordStore {
public:
    /// Records are read only from regular files of at most this size; a real one is a few kilobytes.
    static constexpr std::size_t kMostBytes = 1 << 20;

    /// Locks the folder for this process until the store is destroyed or the process ends, however it ends.
    /// Throws std::runtime_error when another process holds it. Where no lock can be had, it says so, and
    /// nothing is written. An empty `folder` means that there is nowhere to save, which its caller says:
    /// nothing is found and every write fails.
    explicit FileRecordStore(std::filesystem::path folder);

    /// Also removes the temporary files that writes ended before their time left beside the record. A record
    /// that this user may not read is not found, stays as it is and is never written over.
    std::optional<std::string> read(const std::string& name) override;
    bool write(const std::string& name, const std::string& text) override;
    void setAside(const std::string& name) override;
    void keepCopy(const std::string& name) override;

private:
    std::filesystem::path pathOf(const std::string& name) const { return folder_ / (name + ".json"); }
    /// Why the record may not be written, or nothing where it may. An empty reason has been said already.
    std::optional<std::string> heldBack(const std::string& name) const;

    std::filesystem::path folder_;
    FolderLock lock_;
    /// The records that must not be written over, each with why, as heldBack says it.
    std::map<std::string, std::string> held_;
};

} // namespace platform
