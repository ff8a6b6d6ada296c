#pragma once

#include <optional>
#include <string>

namespace platform {

/// Named texts that last between runs of the program. The store reports its own failures on stderr.
class RecordStore {
public:
    virtual ~RecordStore() = default;

    /// Empty when there is no such record, or none that this user may read, which then stays as it is. One
    /// that exists but cannot otherwise be read comes back as an empty text.
    virtual std::optional<std::string> read(const std::string& name) = 0;

    /// Replaces the record as a whole; after a failure the old one is untouched.
    virtual bool write(const std::string& name, const std::string& text) = 0;

    /// Keeps a damaged record under another name, so that the next write does not destroy it.
    virtual void setAside(const std::string& name) = 0;

    /// Keeps a copy of the record as it is under that other name, and leaves the record in its place.
    virtual void keepCopy(const std::string& name) = 0;
};

} // namespace platform
