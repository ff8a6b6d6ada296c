#pragma once

#include <map>
#include <vector>

#include "display/Container.h"

namespace display {

/// Gives each touch to the object it began on, for as long as it lasts. Positions are in stage units.
class TouchRouter {
public:
    TouchRouter(Container& root, Rect area) : root_(root), area_(area) {}

    void enqueue(const platform::TouchInput& input) { queue_.push_back(input); }

    /// Delivers what is queued. The end of a touch that has only just begun waits for the next call, so that
    /// even the briefest tap holds a control for one frame.
    void deliver();

    /// Ends every held touch as cancelled, and drops what is queued.
    void cancelAll();

    void forget(const DisplayObject& object);

private:
    struct Held {
        DisplayObject* target = nullptr;
        Point position;
    };

    void route(const platform::TouchInput& input, bool cancelled);

    Container& root_;
    Rect area_;
    std::vector<platform::TouchInput> queue_;
    std::map<long long, Held> held_;
};

} // namespace display
