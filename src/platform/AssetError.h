#pragma once

#include <stdexcept>
#include <string>

namespace platform {

/// A folder, picture, sound or font is missing or damaged. The game cannot go on without it.
class AssetError : public std::runtime_error {
public:
    AssetError(const std::string& name, const std::string& reason)
        : std::runtime_error("cannot load " + name + ": " + reason) {}
};

} // namespace platform
