#pragma once

#include <vector>

#include "platform/Renderer.h"
#include "platform/UnpackAhead.h"
#include "platform/sdl/SdlTypesetter.h"
#include "platform/sdl/SdlWindow.h"

namespace platform {

/// Must outlive the surfaces that it makes.
class SdlRenderer : public Renderer {
public:
    /// Pictures that are unpacked ahead are taken from there.
    explicit SdlRenderer(const SdlWindow& window, UnpackAhead* unpackAhead = nullptr);

    /// Whether presenting is meant to wait for the vertical sync. It may not, where the driver cannot.
    bool waitsForVsync() const;

    Size screenSize() const override;
    std::shared_ptr<Surface> loadSurface(const std::filesystem::path& file) override;
    double textWidth(const Font& font, const std::string& text) override {
        return typesetter_.width(font, text);
    }
    std::shared_ptr<Surface> rasterise(const TextBlock& block) override;
    void beginFrame(const Rect& viewport, bool afterGameFrame) override;
    void draw(const Surface& surface, std::span<const Quad> quads) override;
    void endFrame() override;

    SDL_Renderer* handle() const { return renderer_.get(); }

private:
    SdlOwner<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    SdlTypesetter typesetter_;
    UnpackAhead* unpackAhead_;
    std::vector<SDL_Vertex> vertices_;
    /// Scenes load their pages over a few frames, at least one a frame.
    bool loadedThisFrame_ = false;
    bool loadedLastFrame_ = false;
};

} // namespace platform
