#include "display/AtlasIndex.h"

#include <array>
#include <charconv>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/AssetError.h"

namespace display {
namespace {

using nlohmann::json;

/// No baked picture comes near these. A damaged number beyond them could keep a frame from ever ending.
constexpr int kMostPixels = 100'000;
constexpr int kMostRepeats = 100;

double checked(double number, int least, int most) {
    if (number >= least && number <= most) return number;
    throw std::runtime_error("a number is out of range");
}

/// Takes a left, top, right and bottom edge off the front of `text`.
Rect takeRect(std::string_view& text) {
    std::array<double, 4> edges{};
    for (double& edge : edges) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), edge);
        if (error != std::errc()) throw std::runtime_error("a piece is not eight numbers");
        checked(edge, 0, kMostPixels);
        text.remove_prefix(std::min<std::size_t>(end - text.data() + 1, text.size()));
    }
    return {edges[0], edges[1], edges[2] - edges[0], edges[3] - edges[1]};
}

/// The numbers are in one text, because that is read several times as fast as JSON's own lists.
Pieces readPieces(std::string_view text) {
    std::vector<Piece> pieces;
    while (!text.empty()) pieces.push_back({takeRect(text), takeRect(text)});
    pieces.shrink_to_fit();
    return std::make_shared<const std::vector<Piece>>(std::move(pieces));
}

Region readRegion(const json& entry) {
    Region region;
    region.size = {checked(entry.at("size").at(0), 1, kMostPixels),
                   checked(entry.at("size").at(1), 1, kMostPixels)};
    if (entry.contains("page")) region.pieces = readPieces(entry.at("pieces").get_ref<const std::string&>());
    if (entry.contains("repeat")) {
        region.columns = static_cast<int>(checked(entry.at("repeat").at(0), 1, kMostRepeats));
        region.rows = static_cast<int>(checked(entry.at("repeat").at(1), 1, kMostRepeats));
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
        std::map<const json*, Region> known;
        for (const auto& [name, value] : regions.items()) {
            // A frame that looks like an earlier one only gives that one's name.
            const json& entry = value.is_string() ? regions.at(value.get<std::string>()) : value;
            AtlasPage& page = entry.contains("page") ? pages.at(entry.at("page")) : transparent;
            if (!known.contains(&entry)) known[&entry] = readRegion(entry);
            page.regions.emplace_back(known[&entry]).name = name;
        }
        if (!transparent.regions.empty()) pages.push_back(std::move(transparent));
        return pages;
    } catch (const std::exception& error) {
        throw platform::AssetError(index.string(), error.what());
    }
}

} // namespace display
