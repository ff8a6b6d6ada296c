#include "platform/sdl/SdlWindow.h"

#include "platform/PixelFile.h"

namespace platform {

SdlWindow::SdlWindow(const char* title, Size size) {
    // Left to itself SDL would fall back to a driver that shows nothing, and Wayland would complain on stderr
    // of a missing runtime folder. The player's own SDL_VIDEODRIVER still comes first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,KMSDRM" : "x11,KMSDRM");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Docks and task bars match the window to its launcher by this class (X11) or app id (Wayland), which SDL
    // reads from the environment as its video starts.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", BRAKKO_DESKTOP_ID, 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", BRAKKO_DESKTOP_ID, 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlError("cannot open a window, there is no display");

    const int width = static_cast<int>(size.width);
    const int height = static_cast<int>(size.height);
    constexpr Uint32 kFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // Asking for OpenGL at once spares SDL making the window a second time for its renderer.
    for (const Uint32 flags : {kFlags | SDL_WINDOW_OPENGL, kFlags}) {
        window_.reset(
            SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags));
        if (window_) break;
    }
    if (!window_) throw SdlError("cannot open a window");
    SDL_SetWindowMinimumSize(handle(), width / 4, height / 4);
    SDL_StopTextInput();
}

SdlWindow::~SdlWindow() {
    window_.reset();
    SDL_Quit();
}

Size SdlWindow::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(handle(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

double SdlWindow::refreshRate() const {
    // The window's own display mode would be the fullscreen mode nearest its size, which on many monitors
    // runs at a lower rate than the desktop.
    const int display = SDL_GetWindowDisplayIndex(handle());
    SDL_DisplayMode mode{};
    if (display < 0 || SDL_GetDesktopDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

void SdlWindow::setIcon(const std::filesystem::path& file) {
    PixelFile picture(file);
    const SdlPixels icon(SDL_CreateRGBSurfaceWithFormatFrom(picture.readRows(picture.height()).data(),
                                                            picture.width(), picture.height(), 32,
                                                            picture.pitch(), SDL_PIXELFORMAT_BGRA32));
    SDL_SetWindowIcon(handle(), icon.get());
}

} // namespace platform
