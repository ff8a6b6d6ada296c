#pragma once

#include <filesystem>
#include <set>

#include "platform/RecordStore.h"

namespace platform {

/// Keeps each record as `<name>.json` in one folder. A write is atomic and reaches the disk before it
/// returns.
class FileRecordStore : public RecordStore {
public:
    /// An empty `folder` means that there is nowhere to save: nothing is found and every write fails.
    explicit FileRecordStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::optional<std::string> read(const std::string& name) override;
    bool write(const std::string& name, const std::string& text) override;
    void setAside(const std::string& name) override;

private:
    std::filesystem::path pathOf(const std::string& name) const { return folder_ / (name + ".json"); }

    std::filesystem::path folder_;
    /// Damaged records that could not be moved aside, and so must not be written over.
    std::set<std::string> kept_;
};

} // namespace platform
