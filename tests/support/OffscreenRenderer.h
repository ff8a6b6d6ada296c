#pragma once

#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace test {

/// The real renderer, with real fonts, on a window that needs no display.
class OffscreenRenderer : private platform::SdlWindow, public platform::SdlRenderer {
public:
    explicit OffscreenRenderer(platform::Size size, platform::UnpackAhead* unpackAhead = nullptr);

    /// Leaves the picture where it can be read back.
    void endFrame() override;

    /// The latest frame.
    platform::SdlPixels pixels() const;
    void savePng(const std::filesystem::path& file) const;

private:
    struct DriverStart;

    OffscreenRenderer(platform::Size size, platform::UnpackAhead* unpackAhead, const DriverStart& start);
};

} // namespace test
