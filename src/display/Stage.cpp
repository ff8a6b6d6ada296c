/*
 * Drives the display tree: touch() queues input, advance() plays one frame, and render() draws the
 * result, possibly several times per frame. Display objects reach the shared handler list, touches
 * and disposal list through current().
 */
#include "display/Stage.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "display/Painter.h"

namespace display {
namespace {

Stage* currentStage = nullptr;

} // namespace

Rect fitViewport(Size stage, Size screen, bool pixelPerfect) {
    double scale = std::min(screen.width / stage.width, screen.height / stage.height);
    // A scale of 2.7 becomes 2; 0.4 becomes 1/3, because 2.5 is rounded up to 3.
    if (pixelPerfect) scale = scale >= 1 ? std::floor(scale) : 1 / std::ceil(1 / scale);

    const Size fitted{std::round(stage.width * scale), std::round(stage.height * scale)};
    return {std::floor((screen.width - fitted.width) / 2), std::floor((screen.height - fitted.height) / 2),
            fitted.width, fitted.height};
}

Stage::Stage(platform::Device& device, Size size, const Rect& viewport)
    : device_(device),
      size_(size),
      viewport_(viewport),
      fonts_(device.renderer),
      touches_(root_, {0, 0, size.width, size.height}) {
    assert(!currentStage);
    currentStage = this;
    // The cast is for access: Stage is a friend of DisplayObject, but the override is protected in
    // Container.
    static_cast<DisplayObject&>(root_).enterStage();
}

Stage::~Stage() {
    // Releasing the tree uses current(), so the pointer is cleared afterwards.
    root_.dispose();
    currentStage = nullptr;
}

Stage& Stage::current() {
    assert(currentStage);
    return *currentStage;
}

void Stage::stop() {
    touches_.cancelAll();
    running_ = false;
}

void Stage::advance() {
    if (!running_) return;
    // A scene that a key or a touch has replaced has to be out of memory before the next one comes in.
    disposed_.clear();
    // Places are noted before anything in this frame can move them. Counting up first keeps 0 free
    // for objects that were never noted.
    static_cast<DisplayObject&>(root_).notePlace(++frame_, {1, 1});
    loads_.run();
    touches_.deliver();
    clock_.tick();
    frameHandlers_.run();
    disposed_.clear();
}

void Stage::render(double phase) {
    platform::Renderer& renderer = device_.renderer;
    // The flag is true only for the first drawing of a frame; drawing the same frame again passes
    // false.
    renderer.beginFrame(viewport_, std::exchange(drawnFrame_, frame_) != frame_);
    const Transform screen = toScreen();
    Painter painter(renderer, viewport_,
                    {.phase = std::clamp(phase, 0.0, 1.0), .frame = frame_, .pixelsPerUnit = screen.scaleX});
    root_.render(painter, screen, 1);
    painter.flush();
    renderer.endFrame();
}

void Stage::touch(const platform::TouchInput& input) {
    // Converted on arrival, so a later setViewport() does not shift a waiting touch.
    if (running_) touches_.enqueue({input.finger, input.phase, toScreen().invert(input.position)});
}

Transform Stage::toScreen() const {
    return {{viewport_.x, viewport_.y}, viewport_.width / size_.width, viewport_.height / size_.height};
}

} // namespace display
