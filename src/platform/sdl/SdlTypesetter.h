#pragma once

#include <map>
#include <utility>

#include <SDL_ttf.h>

#include "platform/Renderer.h"
#include "platform/sdl/Sdl.h"

namespace platform {

/// Measures text and turns it into pixels.
class SdlTypesetter {
public:
    SdlTypesetter();
    SdlTypesetter(const SdlTypesetter&) = delete;
    SdlTypesetter& operator=(const SdlTypesetter&) = delete;
    ~SdlTypesetter();

    double width(const Font& font, const std::string& text);
    SdlPixels draw(const TextBlock& block);
    /// They open again when they are next needed.
    void closeFonts() { fonts_.clear(); }

private:
    TTF_Font* open(const Font& font);

    /// By file and by size in quarter pixels.
    std::map<std::pair<std::string, int>, SdlOwner<TTF_Font, TTF_CloseFont>> fonts_;
};

} // namespace platform
