#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <malloc.h>

#include "platform/PixelFile.h"

namespace platform {
namespace {

/// A band of this many rows stays in the processor's cache on its way from the file to the texture.
constexpr int kRowsPerBand = 16;

/// A software device keeps its textures on the heap. Freed memory is kept for the pages that follow, and
/// only given back when a scene begins to load (see loadSurface()).
void reuseFreedMemory() {
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, 16 * kMegabyte);
    mallopt(M_TRIM_THRESHOLD, 128 * kMegabyte);
}

class SdlSurface : public Surface {
public:
    SdlSurface(SDL_Renderer* renderer, Uint32 format, int width, int height)
        : texture_(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, width, height)),
          size_{static_cast<double>(width), static_cast<double>(height)} {
        if (!texture_) throw SdlError("cannot make a texture");
        SDL_SetTextureScaleMode(texture(), SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(texture(), SDL_BLENDMODE_BLEND);
    }

    void fill(const SDL_Rect& area, const void* pixels, int pitch) {
        if (SDL_UpdateTexture(texture(), &area, pixels, pitch) != 0) throw SdlError("cannot fill a texture");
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

SdlRenderer::SdlRenderer(const SdlWindow& window, UnpackAhead* unpackAhead)
    : renderer_(SDL_CreateRenderer(window.handle(), -1, SDL_RENDERER_PRESENTVSYNC)),
      unpackAhead_(unpackAhead) {
    if (!renderer_) throw SdlError("cannot draw into the window");
    reuseFreedMemory();
}

bool SdlRenderer::waitsForVsync() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(handle(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

Size SdlRenderer::screenSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(handle(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

std::shared_ptr<Surface> SdlRenderer::loadSurface(const std::filesystem::path& file) {
    // The device holds on to the textures of its last picture, though they are destroyed, until it begins
    // another.
    SDL_RenderClear(handle());
    SDL_RenderFlush(handle());
    // A scene's first page follows the end of the last scene, whose pages would otherwise stay with the
    // process: the next scene reuses only part of them, and the rest add up from one scene to the next.
    if (!loadedLastFrame_ && !loadedThisFrame_) {
        typesetter_.closeFonts();
        malloc_trim(0);
    }
    loadedThisFrame_ = true;

    if (std::optional<UnpackedPicture> unpacked = unpackAhead_ ? unpackAhead_->take(file) : std::nullopt) {
        auto surface =
            std::make_shared<SdlSurface>(handle(), SDL_PIXELFORMAT_BGRA32, unpacked->width, unpacked->height);
        surface->fill({0, 0, unpacked->width, unpacked->height}, unpacked->bytes.data(), unpacked->pitch());
        return surface;
    }
    PixelFile picture(file);
    auto surface =
        std::make_shared<SdlSurface>(handle(), SDL_PIXELFORMAT_BGRA32, picture.width(), picture.height());
    for (int top = 0; top < picture.height(); top += kRowsPerBand) {
        const int rows = std::min(kRowsPerBand, picture.height() - top);
        surface->fill({0, top, picture.width(), rows}, picture.readRows(rows).data(), picture.pitch());
    }
    return surface;
}

std::shared_ptr<Surface> SdlRenderer::rasterise(const TextBlock& block) {
    const SdlPixels text = typesetter_.draw(block);
    auto surface = std::make_shared<SdlSurface>(handle(), text->format->format, text->w, text->h);
    surface->fill({0, 0, text->w, text->h}, text->pixels, text->pitch);
    return surface;
}

void SdlRenderer::beginFrame(const Rect& viewport, bool afterGameFrame) {
    // So does what a scene's loading needed only for a while. The pages load in the game's frames, of which
    // several may pass between two pictures, or none.
    if (afterGameFrame) {
        if (loadedLastFrame_ && !loadedThisFrame_) malloc_trim(0);
        loadedLastFrame_ = std::exchange(loadedThisFrame_, false);
    }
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
