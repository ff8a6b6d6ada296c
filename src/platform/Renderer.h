#pragma once

#include <algorithm>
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

    /// Clears the screen and clips all drawing to `viewport` until the frame ends.
    virtual void beginFrame(const Rect& viewport) = 0;
    virtual void draw(const Surface& surface, std::span<const Quad> quads) = 0;
    virtual void endFrame() = 0;

    /// Where the next picture falls between the game's last two frames, from 0 (the frame before the last)
    /// to 1 (the last, as it stands).
    double framePhase() const { return framePhase_; }
    /// The frame loop says so before each picture, and whether a frame has run since the last.
    void setFrameTiming(double phase, bool afterFrame) {
        framePhase_ = std::clamp(phase, 0.0, 1.0);
        afterFrame_ = afterFrame;
    }

protected:
    bool afterFrame() const { return afterFrame_; }

private:
    double framePhase_ = 1;
    bool afterFrame_ = true;
};

} // namespace platform
