#pragma once

#include <filesystem>

#include "platform/Geometry.h"
#include "platform/sdl/Sdl.h"

namespace platform {

/// SDL's video system and the program's one window.
class SdlWindow {
public:
    /// Throws SdlError when there is no display.
    SdlWindow(const char* title, Size size);
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    SDL_Window* handle() const { return window_.get(); }

    /// In the desktop's units, which on a dense screen are larger than pixels.
    Size size() const;

    /// Of the display that shows the window, in hertz; 0 where it does not say.
    double refreshRate() const;

    /// Throws AssetError.
    void setIcon(const std::filesystem::path& file);

private:
    SdlOwner<SDL_Window, SDL_DestroyWindow> window_;
};

} // namespace platform
