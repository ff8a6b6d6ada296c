#include "display/AtlasIndex.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/AssetError.h"

namespace display {
namespace {

using nlohmann::json;

Rect readRect(const json& numbers, std::size_t first) {
    return {numbers.at(first), numbers.at(first + 1), numbers.at(first + 2), numbers.at(first + 3)};
}

Region readRegion(const std::string& name, const json& entry) {
    Region region;
    region.name = name;
    region.size = {entry.at("size").at(0), entry.at("size").at(1)};
    if (entry.contains("source")) {
        region.pieces = {{readRect(entry.at("source"), 0), readRect(entry.at("trim"), 0)}};
    } else if (entry.contains("page")) {
        for (const json& piece : entry.at("pieces"))
            region.pieces.push_back({readRect(piece, 0), readRect(piece, 4)});
    }
    if (entry.contains("repeat")) {
        region.columns = entry.at("repeat").at(0);
        region.rows = entry.at("repeat").at(1);
    }
    return region;
}

} // namespace

std::vector<AtlasPage> readAtlasIndex(const std::filesystem::path& index) {
    try {
        const json atlas = json::parse(std::ifstream(index));
        std::vector<AtlasPage> pages;
        for (const json& file : atlas.at("pages"))
            pages.push_back({index.parent_path() / file.get<std::string>(), {}});

        AtlasPage transparent;
        const json& regions = atlas.at("regions");
        for (const auto& [name, value] : regions.items()) {
            // A frame that looks like an earlier one only gives that one's name.
            const json& entry = value.is_string() ? regions.at(value.get<std::string>()) : value;
            AtlasPage& page = entry.contains("page") ? pages.at(entry.at("page")) : transparent;
            page.regions.push_back(readRegion(name, entry));
        }
        if (!transparent.regions.empty()) pages.push_back(std::move(transparent));
        return pages;
    } catch (const std::exception& error) {
        throw platform::AssetError(index.string(), error.what());
    }
}

} // namespace display
