/*
 * Renders through SDL's offscreen video driver, so that tests can draw without a display and read
 * the frames back. Construction picks the driver, opens window and renderer and draws one dot,
 * with the leak checker off throughout in builds with the address sanitizer. After that a caller
 * draws, ends the frame and takes the picture as a surface or a PNG file.
 */
#include "support/OffscreenRenderer.h"

#include <SDL_image.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace test {
namespace {

const char* offscreenTitle() {
    // Runs as an argument to the first base's constructor, so the hint is set before any of the
    // window's own code runs. The override priority beats an SDL_VIDEODRIVER from the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    return "offscreen";
}

} // namespace

/// The OpenGL driver never frees some of what it allocates on starting and on its first drawing, so the leak
/// checker looks away meanwhile.
struct OffscreenRenderer::DriverStart {
#ifdef __SANITIZE_ADDRESS__
    __lsan::ScopedDisabler leakChecker;
#endif
};

// The temporary lives until the delegated constructor has returned, so it covers both bases and
// the first drawing.
OffscreenRenderer::OffscreenRenderer(platform::Size size, platform::UnpackAhead* unpackAhead)
    : OffscreenRenderer(size, unpackAhead, DriverStart()) {}

OffscreenRenderer::OffscreenRenderer(platform::Size size, platform::UnpackAhead* unpackAhead,
                                     const DriverStart& /*start*/)
    : SdlWindow(offscreenTitle(), size), SdlRenderer(static_cast<const SdlWindow&>(*this), unpackAhead) {
    // The first drawing, of one dot, takes place while the leak checker looks away.
    SDL_Renderer* renderer = SdlRenderer::handle();
    const platform::SdlOwner<SDL_Texture, SDL_DestroyTexture> dot(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1));
    SDL_SetTextureBlendMode(dot.get(), SDL_BLENDMODE_BLEND);
    const SDL_Vertex corners[] = {{{0, 0}, {255, 255, 255, 255}, {0, 0}},
                                  {{1, 0}, {255, 255, 255, 255}, {1, 0}},
                                  {{0, 1}, {255, 255, 255, 255}, {0, 1}}};
    SDL_RenderGeometry(renderer, dot.get(), corners, 3, nullptr, 0);
    SDL_RenderFlush(renderer);
}

void OffscreenRenderer::endFrame() {
    // Flushes without presenting, as SDL leaves the back buffer undefined after a present.
    SDL_RenderFlush(SdlRenderer::handle());
}

platform::SdlPixels OffscreenRenderer::pixels() const {
    const platform::Size screen = screenSize();
    platform::SdlPixels picture(SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(screen.width), static_cast<int>(screen.height), 32, SDL_PIXELFORMAT_RGB888));
    SDL_RenderReadPixels(SdlRenderer::handle(), nullptr, picture->format->format, picture->pixels,
                         picture->pitch);
    return picture;
}

void OffscreenRenderer::savePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(pixels().get(), file.c_str()) != 0)
        throw platform::SdlError("cannot write " + file.string());
}

} // namespace test
