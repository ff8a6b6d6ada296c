#pragma once

#include <memory>
#include <vector>

#include "display/Clock.h"
#include "display/Container.h"
#include "display/FontBook.h"
#include "display/TouchRouter.h"
#include "platform/Device.h"

namespace display {

/// The largest rectangle with the shape of `stage` that fits into `screen`, centred. A pixel-perfect fit only
/// takes whole scales (or, on a small screen, one over a whole number).
Rect fitViewport(Size stage, Size screen, bool pixelPerfect);

/// The top of the display tree, and the frame that drives it. One exists at a time; it starts out running.
class Stage {
public:
    Stage(platform::Device& device, Size size, const Rect& viewport);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    static Stage& current();

    Container& root() { return root_; }
    Clock& clock() { return clock_; }
    FontBook& fonts() { return fonts_; }
    platform::Device& device() { return device_; }

    /// The screen pixels that the stage is drawn into.
    const Rect& viewport() const { return viewport_; }
    void setViewport(const Rect& viewport) { viewport_ = viewport; }
    Transform toScreen() const;

    void start() { running_ = true; }
    /// Ends the held touches; then nothing advances and no touch is taken until start().
    void stop();
    bool running() const { return running_; }

    /// One frame: a slice of each load, touches, the clock, the frame handlers, and freeing what was disposed
    /// of. It first notes where everything that is drawn stands.
    void advance();
    /// Draws the tree at `phase` between the places of the last two frames, from 0 (the frame before the
    /// last) to 1 (the last, as it stands).
    void render(double phase);

    /// Takes a touch in screen pixels. It is delivered with the next frame.
    void touch(const platform::TouchInput& input);

    std::size_t frameHandlerCount() const { return frameHandlers_.size(); }

private:
    friend class AssetManager;
    friend class DisplayObject;

    platform::Device& device_;
    Size size_;
    Rect viewport_;
    bool running_ = true;
    unsigned long long frame_ = 0;
    unsigned long long drawnFrame_ = 0;
    FontBook fonts_;
    Clock clock_;
    CallList loads_;
    CallList frameHandlers_;
    Container root_;
    TouchRouter touches_;
    std::vector<std::unique_ptr<DisplayObject>> disposed_;
};

} // namespace display
