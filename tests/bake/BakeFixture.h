/*
 * Gives the baking tests a temporary assets folder, a way to run the baker on it, and readers for
 * the result. Sources and manifest are written first, then baked, and the readers open the output
 * files afresh at every call, so they show the latest bake. Pictures are rebuilt from page pixels
 * through the index, which lets a test compare what would be seen instead of how it was packed.
 */
#pragma once

#include <cmath>
#include <cstring>
#include <sstream>

#include <gtest/gtest.h>
#include <zstd.h>

#include "bake/Bitmap.h"
#include "bake/Command.h"
#include "bake/Json.h"
#include "support/TemporaryFolder.h"

namespace test {

// Colours are straight alpha with alpha in the top byte, then red, green and blue.
constexpr uint32_t kRed = 0xffff0000;
constexpr uint32_t kLime = 0xff00ff00;
constexpr uint32_t kBlue = 0xff0000ff;
constexpr uint32_t kClear = 0;

/// The left, top, right and bottom edge on the page, then in the picture.
using Piece = std::array<double, 8>;

inline std::vector<Piece> piecesOf(const bake::Json& region) {
    std::vector<Piece> pieces;
    // Reading the last number runs into the end of the text and so ends the loop. The text must
    // therefore stop right after a number: a trailing space would start another piece.
    for (std::istringstream text(region.at("pieces").get<std::string>()); text.good();) {
        for (double& edge : pieces.emplace_back()) text >> edge;
    }
    return pieces;
}

/// An assets folder of the test's own. Its folder "art" is the one that is baked.
class BakeFixture : public testing::Test {
protected:
    std::filesystem::path root() const { return folder_.path(); }

    void write(const std::string& file, const std::string& text) { folder_.write("assets/" + file, text); }

    void drawing(const std::string& file, const std::string& content) {
        write(file, "<svg>" + content + "</svg>");
    }

    void bake(const std::string& manifest) {
        write("art/atlas.json", manifest);
        // The member function of the same name does not hide the namespace, because a name before
        // the double colon is looked up among namespaces and types only.
        bake::run({root() / "assets/art", "--out", root(), "--stamp", root() / "stamp"});
    }

    bake::Json index(const std::string& folder = "assets_art") const {
        return bake::readJson(root() / folder / "index.json");
    }

    bake::Json region(const std::string& name) const {
        const bake::Json found = index().at("regions").at(name);
        // A region may be just the name of another one that looks the same, so names are followed
        // until an object turns up.
        return found.is_string() ? region(found) : found;
    }

    bake::Bitmap readPicture(const std::string& file) const {
        std::ifstream stream(root() / "assets_art" / file, std::ios::binary);
        const std::string packed = (std::ostringstream() << stream.rdbuf()).str();
        std::vector<uint8_t> tga(ZSTD_getFrameContentSize(packed.data(), packed.size()));
        EXPECT_EQ(ZSTD_decompress(tga.data(), tga.size(), packed.data(), packed.size()), tga.size());
        // The TGA header takes 18 bytes and holds width and height as little-endian pairs from
        // byte 12. The pixels behind it are copied as they are, four bytes each.
        bake::Bitmap bitmap(tga.at(12) + 256 * tga.at(13), tga.at(14) + 256 * tga.at(15));
        std::memcpy(bitmap.pixels.data(), &tga.at(18), bitmap.pixels.size() * sizeof(uint32_t));
        return bitmap;
    }

    bake::Bitmap page(int number) const { return readPicture(index().at("pages").at(number)); }

    /// The picture as the game would draw it from its pieces, `zoom` times its size. None may overlap.
    bake::Bitmap shown(const std::string& name, int zoom = 1) const {
        const bake::Json found = region(name);
        bake::Bitmap picture(found["size"][0].get<int>() * zoom, found["size"][1].get<int>() * zoom);
        // A region without a page shows nothing, but its size still counts.
        if (!found.contains("page")) return picture;

        const bake::Bitmap stored = page(found["page"]);
        // Finds the first pixel whose centre is on or past an edge: 1.5 at zoom 2 gives 3, whose
        // centre is at 1.75. Start and end use the same rule, so pieces that share an edge neither
        // overlap nor leave a gap.
        const auto firstPixelFrom = [zoom](double edge) { return int(std::ceil(edge * zoom - 0.5)); };
        for (const auto& [u0, v0, u1, v1, left, top, right, bottom] : piecesOf(found)) {
            for (int y = firstPixelFrom(top); y < firstPixelFrom(bottom); ++y) {
                for (int x = firstPixelFrom(left); x < firstPixelFrom(right); ++x) {
                    EXPECT_EQ(picture.at(x, y), kClear) << name << " is drawn twice at " << x << ", " << y;
                    const double u = std::lerp(u0, u1, ((x + 0.5) / zoom - left) / (right - left));
                    const double v = std::lerp(v0, v1, ((y + 0.5) / zoom - top) / (bottom - top));
                    // Page edges count from the corner of a pixel. Taking off a half makes whole
                    // numbers fall on pixel centres for the filter.
                    const uint32_t pixel = stored.filteredAt(u - 0.5, v - 0.5);
                    // Drops the colour of a pixel that cannot be seen, so that tests may compare
                    // with the clear value and the overlap check above ignores it.
                    picture.at(x, y) = pixel >> 24 == 0 ? kClear : pixel;
                }
            }
        }
        return picture;
    }

    /// The x, y, width and height of what shows, with a pixel to spare.
    bake::Json extent(const std::string& name) const {
        const auto [x, y, width, height] = bake::visibleBox(shown(name));
        return {x, y, width, height};
    }

    uint32_t pixel(const std::string& name, int x, int y) const { return shown(name).at(x, y); }

private:
    TemporaryFolder folder_;
};

} // namespace test
