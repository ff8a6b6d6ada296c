#pragma once

#include <gtest/gtest.h>
#include <png.h>

#include "bake/Bitmap.h"
#include "bake/Command.h"
#include "bake/Json.h"
#include "support/TemporaryFolder.h"

namespace test {

constexpr uint32_t RED = 0xffff0000;
constexpr uint32_t LIME = 0xff00ff00;
constexpr uint32_t BLUE = 0xff0000ff;
constexpr uint32_t CLEAR = 0;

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
        bake::run({root() / "assets/art", "--out", root(), "--stamp", root() / "stamp"});
    }

    bake::Json index(const std::string& folder = "assets_art") const {
        return bake::readJson(root() / folder / "index.json");
    }

    bake::Json region(const std::string& name) const { return index().at("regions").at(name); }

    bake::Bitmap page(int number) const {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        const auto file = root() / "assets_art" / index().at("pages").at(number).get<std::string>();
        EXPECT_TRUE(png_image_begin_read_from_file(&image, file.c_str()));
        image.format = PNG_FORMAT_BGRA;
        bake::Bitmap bitmap(int(image.width), int(image.height));
        EXPECT_TRUE(png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr));
        return bitmap;
    }

    /// The page's pixel at a point of the picture; up to two pixels outside the region that is its padding.
    uint32_t storedPixel(const std::string& name, int x, int y) const {
        const bake::Json found = region(name);
        return page(found["page"])
            .at(x - found["trim"][0].get<int>() + found["source"][0].get<int>(),
                y - found["trim"][1].get<int>() + found["source"][1].get<int>());
    }

    /// What the game would show at that point of the picture.
    uint32_t pixel(const std::string& name, int x, int y) const {
        const auto [left, top, width, height] = region(name).value("trim", std::array<int, 4>{});
        if (x < left || y < top || x >= left + width || y >= top + height) return CLEAR;
        const uint32_t stored = storedPixel(name, x, y);
        return stored >> 24 == 0 ? CLEAR : stored;
    }

private:
    TemporaryFolder folder_;
};

} // namespace test
