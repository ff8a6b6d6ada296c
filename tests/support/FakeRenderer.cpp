#include "support/FakeRenderer.h"

#include <array>
#include <fstream>

#include "platform/AssetError.h"
#include "platform/PixelFile.h"

namespace test {
namespace {

struct FakeSurface : platform::Surface {
    explicit FakeSurface(platform::Size pixels) : pixels(pixels) {}
    platform::Size size() const override { return pixels; }

    platform::Size pixels;
};

} // namespace

std::shared_ptr<platform::Surface> FakeRenderer::makeSurface(platform::Size size) {
    return std::make_shared<FakeSurface>(size);
}

std::shared_ptr<platform::Surface> FakeRenderer::loadSurface(const std::filesystem::path& file) {
    if (file.extension() != ".png") {
        const platform::PixelFile picture(file);
        return makeSurface({1.0 * picture.width(), 1.0 * picture.height()});
    }
    // A PNG file begins with 16 bytes of signature and framing, then its width and height, high byte first.
    std::array<unsigned char, 24> head{};
    if (!std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(head.data()), head.size())) {
        throw platform::AssetError(file.string(), "it is no picture");
    }
    return makeSurface({head[18] * 256.0 + head[19], head[22] * 256.0 + head[23]});
}

double FakeRenderer::textWidth(const platform::Font& font, const std::string& text) {
    return static_cast<double>(text.size()) * font.pixelSize / 2;
}

std::shared_ptr<platform::Surface> FakeRenderer::rasterise(const platform::TextBlock& block) {
    rasterised.push_back(block);
    return makeSurface(block.size);
}

void FakeRenderer::draw(const platform::Surface&, std::span<const platform::Quad> quads) {
    batches.emplace_back(quads.begin(), quads.end());
}

} // namespace test
