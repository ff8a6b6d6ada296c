#pragma once

#include <vector>

#include "display/Events.h"
#include "display/FrameBlend.h"
#include "platform/Renderer.h"

namespace display {

/// Gathers one frame's quads into a batch for each run from the same surface.
class Painter {
public:
    Painter(platform::Renderer& renderer, const Rect& viewport, const FrameBlend& blend = {})
        : renderer_(renderer), viewport_(viewport), blend_(blend) {}

    const FrameBlend& blend() const { return blend_; }
    bool sees(const Rect& screenArea) const;

    /// Skips a quad that lies outside the viewport, so that it does not break a batch.
    void draw(const platform::Surface& surface, const platform::Quad& quad);
    void flush();

private:
    platform::Renderer& renderer_;
    Rect viewport_;
    FrameBlend blend_;
    const platform::Surface* surface_ = nullptr;
    std::vector<platform::Quad> batch_;
};

} // namespace display
