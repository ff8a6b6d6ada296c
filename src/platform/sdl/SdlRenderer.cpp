#include "platform/sdl/SdlRenderer.h"

#include <cmath>

#include <SDL_image.h>

#include "platform/AssetError.h"

namespace platform {
namespace {

class SdlSurface : public Surface {
public:
    SdlSurface(SDL_Renderer* renderer, SDL_Surface& pixels)
        : texture_(SDL_CreateTextureFromSurface(renderer, &pixels)),
          size_{static_cast<double>(pixels.w), static_cast<double>(pixels.h)} {
        if (!texture_) throw SdlError("cannot make a texture");
        SDL_SetTextureScaleMode(texture(), SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(texture(), SDL_BLENDMODE_BLEND);
    }

    Size size() const override { return size_; }
    SDL_Texture* texture() const { return texture_.get(); }

private:
    SdlOwner<SDL_Texture, SDL_DestroyTexture> texture_;
    Size size_;
};

SDL_FPoint pointIn(const Rect& rect, Point corner, Size unit = {1, 1}) {
    return {static_cast<float>((rect.x + rect.width * corner.x) / unit.width),
            static_cast<float>((rect.y + rect.height * corner.y) / unit.height)};
}

} // namespace

SdlRenderer::SdlRenderer(const SdlWindow& window)
    : renderer_(SDL_CreateRenderer(window.handle(), -1, SDL_RENDERER_PRESENTVSYNC)) {
    if (!renderer_) throw SdlError("cannot draw into the window");
}

Size SdlRenderer::screenSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(handle(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

std::shared_ptr<Surface> SdlRenderer::loadSurface(const std::filesystem::path& file) {
    const SdlPixels pixels(IMG_Load(file.c_str()));
    if (!pixels) throw AssetError(file.string(), SDL_GetError());
    return std::make_shared<SdlSurface>(handle(), *pixels);
}

std::shared_ptr<Surface> SdlRenderer::rasterise(const TextBlock& block) {
    return std::make_shared<SdlSurface>(handle(), *typesetter_.draw(block));
}

void SdlRenderer::beginFrame(const Rect& viewport) {
    SDL_RenderSetClipRect(handle(), nullptr);
    SDL_SetRenderDrawColor(handle(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(handle());
    const SDL_Rect clip{static_cast<int>(viewport.x), static_cast<int>(viewport.y),
                        static_cast<int>(viewport.width), static_cast<int>(viewport.height)};
    SDL_RenderSetClipRect(handle(), &clip);
}

void SdlRenderer::draw(const Surface& surface, std::span<const Quad> quads) {
    static constexpr Point kTwoTriangles[] = {{0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 1}};

    const Size page = surface.size();
    vertices_.clear();
    for (const Quad& quad : quads) {
        const SDL_Color color{255, 255, 255, static_cast<Uint8>(std::lround(quad.alpha * 255))};
        for (const Point corner : kTwoTriangles) {
            vertices_.push_back({pointIn(quad.target, corner), color, pointIn(quad.source, corner, page)});
        }
    }
    SDL_RenderGeometry(handle(), static_cast<const SdlSurface&>(surface).texture(), vertices_.data(),
                       static_cast<int>(vertices_.size()), nullptr, 0);
}

void SdlRenderer::endFrame() {
    SDL_RenderPresent(handle());
}

} // namespace platform
