#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/Renderer.h"

namespace display {

struct FontFamily {
    std::filesystem::path regular;
    std::filesystem::path bold;
    /// Every size asked for is multiplied by this, for a face whose letters run small.
    double sizeFactor = 1;
};

/// The fonts that text fields can ask for by name. What is missing or damaged throws platform::AssetError.
class FontBook {
public:
    explicit FontBook(platform::Renderer& renderer) : renderer_(renderer) {}

    void add(std::string_view name, const FontFamily& family);
    const FontFamily& get(std::string_view name) const;

private:
    platform::Renderer& renderer_;
    std::map<std::string, FontFamily, std::less<>> families_;
};

} // namespace display
