#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>

namespace platform {

template <auto Free>
struct SdlFree {
    template <class T>
    void operator()(T* handle) const {
        Free(handle);
    }
};

/// Owns a handle that SDL made and `Free` gives back.
template <class T, auto Free>
using SdlOwner = std::unique_ptr<T, SdlFree<Free>>;

using SdlPixels = SdlOwner<SDL_Surface, SDL_FreeSurface>;

/// A failure that SDL has just reported.
class SdlError : public std::runtime_error {
public:
    explicit SdlError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

} // namespace platform
