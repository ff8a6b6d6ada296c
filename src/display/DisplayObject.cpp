/*
 * Carries a node through its life: joining the stage, handling events and touches, being drawn and
 * being disposed of. Disposal and frame handlers go through Stage::current(), so a stage has to
 * exist by then. notePlace() records the place as a frame begins, and render() later blends from
 * that record.
 */
#include "display/DisplayObject.h"

#include "display/Container.h"
#include "display/Stage.h"

namespace display {

void DisplayObject::setPosition(Point position) {
    x = position.x;
    y = position.y;
}

void DisplayObject::stretchTo(Size size) {
    const Rect natural = localBounds();
    // The natural size leaves out the object's own scale, so a repeated call replaces the old one:
    // 50 units stretched to 100 give 2 each time. Neither side may be zero.
    scaleX = size.width / natural.width;
    scaleY = size.height / natural.height;
}

bool DisplayObject::showing() const {
    return onStage_ && visible && (!parent_ || parent_->showing());
}

void DisplayObject::bringToFront() {
    if (parent_) parent_->raise(*this);
}

void DisplayObject::dispose() {
    if (disposed()) return;
    // The stage takes ownership before release() runs, which keeps the object in memory through
    // its own hooks. An object without a parent is only released.
    if (parent_) Stage::current().disposed_.push_back(parent_->disown(*this));
    release();
}

void DisplayObject::release() {
    if (onStage_) Stage::current().touches_.forget(*this);
    // Done before onDisposed(), so disposed() is already true there and guarded callbacks are
    // silent.
    alive_.reset();
    onStage_ = false;
    frameHandler_.cancel();
    onDisposed();
}

void DisplayObject::enterStage() {
    onStage_ = true;
    onAddedToStage();
}

void DisplayObject::setFrameHandler(std::function<void()> handler) {
    if (disposed()) return;
    frameHandler_ = Stage::current().frameHandlers_.add([handler = std::move(handler)] {
        handler();
        return true;
    });
}

void DisplayObject::dispatch(std::type_index type, const Event& event) {
    // A handler may take the dispatcher out of the tree, so the way up is noted first.
    std::vector<DisplayObject*> route{this};
    while (event.bubbles && route.back()->parent_) route.push_back(route.back()->parent_);

    for (DisplayObject* object : route) {
        // The copy lets a handler add listeners to this object; they wait for the next event.
        const std::vector<Listener> snapshot = object->listeners_;
        for (const Listener& listener : snapshot) {
            if (listener.type == type && !object->disposed()) listener.handler(event);
        }
    }
}

Transform DisplayObject::stageTransform() const {
    return parent_ ? parent_->stageTransform() * transform() : transform();
}

DisplayObject* DisplayObject::hitTest(Point point) {
    // A zero scale cannot be inverted.
    if (!visible || !touchable || scaleX == 0 || scaleY == 0) return nullptr;
    return hitTestLocal(transform().invert(point));
}

void DisplayObject::render(Painter& painter, const Transform& parentToScreen, double parentAlpha) {
    if (!drawn()) return;
    const Transform place = painter.blend().place(track_, transform(), parentToScreen);
    paint(painter, parentToScreen * place, parentAlpha * alpha);
}

void DisplayObject::notePlace(unsigned long long frame, Point toStage) {
    if (!drawn()) return;
    const Transform now = transform();
    const Point step{now.shift.x - track_.before.shift.x, now.shift.y - track_.before.shift.y};
    // An object noted in frame 7 and next in 9 was not drawn in between, so its motion starts
    // over.
    if (track_.notedIn + 1 != frame) {
        track_.step = track_.last = {};
    } else {
        // The test reads the old `before` and `last`, so both are updated after it. A jump changes
        // `last` but leaves the steady step.
        if (movesSteadily(track_, now, toStage)) track_.step = step;
        track_.last = step;
    }
    track_.before = now;
    track_.notedIn = frame;
}

} // namespace display
