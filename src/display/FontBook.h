#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/Renderer.h"

namespace display {

/// The fonts that text fields can ask for by name.
class FontBook {
public:
    explicit FontBook(platform::Renderer& renderer) : renderer_(renderer) {}

    /// Throws platform::AssetError when a file is missing or damaged.
    void add(std::string_view name, const std::filesystem::path& regular, const std::filesystem::path& bold);

    const std::filesystem::path& file(std::string_view name, bool bold) const;

private:
    struct Family {
        std::filesystem::path regular;
        std::filesystem::path bold;
    };

    platform::Renderer& renderer_;
    std::map<std::string, Family, std::less<>> families_;
};

} // namespace display
