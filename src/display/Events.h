#pragma once

#include "platform/Application.h"
#include "platform/Geometry.h"

namespace display {

using platform::Point;
using platform::Rect;
using platform::Size;
using platform::TouchPhase;

class Button;
class DisplayObject;

/// Events are told apart by their type. One that bubbles goes on to the ancestors of its dispatcher.
struct Event {
    bool bubbles = true;
};

/// One step of one finger. It is dispatched by the object on which the touch began.
struct TouchEvent : Event {
    DisplayObject* target = nullptr;
    TouchPhase phase = TouchPhase::Began;
    /// In stage units.
    Point position;
    /// The touch ended because the application lost the focus, not because the finger was lifted.
    bool cancelled = false;
};

/// A button was pressed and released.
struct TriggeredEvent : Event {
    Button* target = nullptr;
};

} // namespace display
