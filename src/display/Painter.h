#pragma once

#include <vector>

#include "display/Events.h"
#include "platform/Renderer.h"

namespace display {

/// Gathers one frame's quads into a batch for each run from the same surface.
class Painter {
public:
    Painter(platform::Renderer& renderer, const Rect& viewport) : renderer_(renderer), viewport_(viewport) {}

    bool sees(const Rect& screenArea) const;

    /// Skips a quad that lies outside the viewport, so that it does not break a batch.
    void draw(const platform::Surface& surface, const platform::Quad& quad);
    void flush();

private:
    platform::Renderer& renderer_;
    Rect viewport_;
    const platform::Surface* surface_ = nullptr;
    std::vector<platform::Quad> batch_;
};

} // namespace display
