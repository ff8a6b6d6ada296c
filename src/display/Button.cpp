/*
 * Turns touches into TriggeredEvents and shows the press: onTouch() keeps down_, and paint()
 * shrinks the drawing while it is set. The bounds stay the same, so a held button does not slip
 * from under the finger.
 */
#include "display/Button.h"

namespace display {

Button::Button(Texture texture) : image_(add<Image>(std::move(texture))) {
    addEventListener<TouchEvent>([this](const TouchEvent& touch) { onTouch(touch); });
}

TextField* Button::addLabel(std::string_view text, const TextStyle& style) {
    return label_ = add<TextField>(texture()->size, text, style);
}

void Button::onTouch(const TouchEvent& touch) {
    const bool inside = stageBounds().contains(touch.position);
    down_ = inside && touch.phase != TouchPhase::Ended;

    if (touch.phase == TouchPhase::Ended && inside && !touch.cancelled && showing()) {
        TriggeredEvent triggered;
        triggered.target = this;
        dispatchEvent(triggered);
    }
}

void Button::paint(Painter& painter, const Transform& toScreen, double opacity) {
    const double scale = down_ ? scaleWhenDown : 1;
    const Point centre = localBounds().centre();
    // At 0.9, a picture 100 wide moves by 50 * 0.1 = 5, leaving 5 free on both sides.
    const Transform aboutCentre{{centre.x * (1 - scale), centre.y * (1 - scale)}, scale, scale};
    Container::paint(painter, toScreen * aboutCentre, opacity);
}

} // namespace display
