#include "support/OffscreenRenderer.h"

#include <SDL_image.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace test {
namespace {

const char* offscreenTitle() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    return "offscreen";
}

} // namespace

/// The OpenGL driver never frees some of what it allocates on starting, so the leak checker looks away
/// meanwhile.
struct OffscreenRenderer::DriverStart {
#ifdef __SANITIZE_ADDRESS__
    __lsan::ScopedDisabler leakChecker;
#endif
};

OffscreenRenderer::OffscreenRenderer(platform::Size size) : OffscreenRenderer(size, DriverStart()) {}

OffscreenRenderer::OffscreenRenderer(platform::Size size, const DriverStart& /*start*/)
    : SdlWindow(offscreenTitle(), size), SdlRenderer(static_cast<const SdlWindow&>(*this)) {}

void OffscreenRenderer::endFrame() {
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
