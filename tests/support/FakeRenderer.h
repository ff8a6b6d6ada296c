#pragma once

#include <vector>

#include "platform/Renderer.h"

namespace test {

/// Draws nothing, but notes what it was asked for. Pages have their real sizes; every letter is half an em
/// wide.
class FakeRenderer : public platform::Renderer {
public:
    using Batch = std::vector<platform::Quad>;

    platform::Size screen{900, 600};
    /// Of the latest frame.
    std::vector<Batch> batches;
    std::vector<platform::TextBlock> rasterised;
    std::vector<std::filesystem::path> loaded;

    platform::Size screenSize() const override { return screen; }
    std::shared_ptr<platform::Surface> loadSurface(const std::filesystem::path& file) override;
    double textWidth(const platform::Font& font, const std::string& text) override;
    std::shared_ptr<platform::Surface> rasterise(const platform::TextBlock& block) override;
    void beginFrame(const platform::Rect&, bool) override { batches.clear(); }
    void draw(const platform::Surface&, std::span<const platform::Quad> quads) override;
    void endFrame() override {}

    static std::shared_ptr<platform::Surface> makeSurface(platform::Size size);
};

} // namespace test
