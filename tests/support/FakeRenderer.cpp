/*
 * Hands out surfaces that have a size but no pixels, and logs the loads, text blocks and quads it
 * is given for tests to inspect.
 */
#include "support/FakeRenderer.h"

#include "platform/PixelFile.h"

namespace test {
namespace {

struct FakeSurface : platform::Surface {
    explicit FakeSurface(platform::Size extent) : pixels(extent) {}
    platform::Size size() const override { return pixels; }

    platform::Size pixels;
};

} // namespace

std::shared_ptr<platform::Surface> FakeRenderer::makeSurface(platform::Size size) {
    return std::make_shared<FakeSurface>(size);
}

std::shared_ptr<platform::Surface> FakeRenderer::loadSurface(const std::filesystem::path& file) {
    loaded.push_back(file);
    // The real file is opened for its dimensions. It has been noted by then, so a load that throws
    // is listed as well.
    const platform::PixelFile picture(file);
    return makeSurface({1.0 * picture.width(), 1.0 * picture.height()});
}

double FakeRenderer::textWidth(const platform::Font& font, const std::string& text) {
    // "Brakko" at 30 pixels gives 6 * 30 / 2 = 90.
    return static_cast<double>(text.size()) * font.pixelSize / 2;
}

std::shared_ptr<platform::Surface> FakeRenderer::rasterise(const platform::TextBlock& block) {
    rasterised.push_back(block);
    return makeSurface(block.size);
}

void FakeRenderer::draw(const platform::Surface&, std::span<const platform::Quad> quads) {
    // The quads are copied because a span does not own them.
    batches.emplace_back(quads.begin(), quads.end());
}

} // namespace test
