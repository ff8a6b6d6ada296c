/*
 * Gives a descriptor a single owner: it can be moved but not copied, so that it is not closed
 * twice.
 */
#pragma once

#include <utility>

#include <unistd.h>

namespace platform {

/// A file descriptor, closed with this object; -1 when nothing is open.
class OpenFile {
public:
    OpenFile() = default;
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    OpenFile(OpenFile&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    // The descriptor held until now goes to `other` and is closed when that is destroyed, not
    // here. Moving an object to itself changes nothing.
    OpenFile& operator=(OpenFile&& other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor_ >= 0) close(descriptor_);
    }

    int get() const { return descriptor_; }
    bool isOpen() const { return descriptor_ >= 0; }

private:
    int descriptor_ = -1;
};

} // namespace platform
