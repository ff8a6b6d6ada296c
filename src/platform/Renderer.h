#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace platform {

/// Pixels that live on the graphics device.
class Surface {
public:
    virtual ~Surface() = default;
    virtual Size size() const = 0;
};

/// A part of a surface on its way to the screen, both in pixels. A negative target size mirrors it.
struct Quad {
    Rect source;
    Rect target;
    double alpha = 1;
};

struct Font {
    std::filesystem::path file;
    double pixelSize = 0;
};

/// Lines of text that are already laid out, in pixels. Colours are 0xRRGGBB.
struct TextBlock {
    struct Line {
        std::string text;
        /// The left end of the baseline.
        Point origin;
    };

    Font font;
    std::vector<Line> lines;
    Size size;
    std::uint32_t color = 0;
    std::uint32_t outlineColor = 0;
    double outlineWidth = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    /// The drawable area in real pixels.
    virtual Size screenSize() const = 0;

    /// These three throw AssetError.
    virtual std::shared_ptr<Surface> loadSurface(const std::filesystem::path& file) = 0;
    virtual double textWidth(const Font& font, const std::string& text) = 0;
    virtual std::shared_ptr<Surface> rasterise(const TextBlock& block) = 0;

    /// Clears the screen and clips all drawing to `viewport` until the frame ends. `afterGameFrame` says
    /// whether a frame of the game has run since the last picture.
    virtual void beginFrame(const Rect& viewport, bool afterGameFrame) = 0;
    virtual void draw(const Surface& surface, std::span<const Quad> quads) = 0;
    virtual void endFrame() = 0;
};

} // namespace platform
