/*
 * Turns queued finger inputs into events for display objects. The hit test runs when a finger goes
 * down, and held_ then keeps its target and last position, so later moves go there wherever the
 * finger is. Inputs of a finger without an entry are dropped.
 */
#include "display/TouchRouter.h"

#include <set>
#include <utility>

namespace display {

void TouchRouter::deliver() {
    std::set<long long> begun;
    std::set<long long> waiting;
    // The queue is emptied first, so inputs put back or added by a handler wait for the next call.
    for (const platform::TouchInput& input : std::exchange(queue_, {})) {
        if (input.phase == TouchPhase::Ended && begun.contains(input.finger)) waiting.insert(input.finger);
        // Once an end waits, later inputs of that finger wait behind it, which keeps their order.
        if (waiting.contains(input.finger)) {
            queue_.push_back(input);
            continue;
        }
        if (input.phase == TouchPhase::Began) begun.insert(input.finger);
        route(input, false);
    }
}

void TouchRouter::cancelAll() {
    queue_.clear();
    while (!held_.empty()) {
        const auto& [finger, held] = *held_.begin();
        route({finger, TouchPhase::Ended, held.position}, true);
    }
}

void TouchRouter::forget(const DisplayObject& object) {
    std::erase_if(held_, [&](const auto& entry) { return entry.second.target == &object; });
}

void TouchRouter::route(const platform::TouchInput& input, bool cancelled) {
    if (input.phase == TouchPhase::Began) {
        // A finger whose lifting was never reported must not leave its control held.
        route({input.finger, TouchPhase::Ended, input.position}, true);
        DisplayObject* target = area_.contains(input.position) ? root_.hitTest(input.position) : nullptr;
        if (target) held_[input.finger].target = target;
    }

    const auto held = held_.find(input.finger);
    if (held == held_.end()) return;
    held->second.position = input.position;

    TouchEvent event;
    event.target = held->second.target;
    event.phase = input.phase;
    event.position = input.position;
    event.cancelled = cancelled;
    // The entry goes before the handler runs, which may itself change held_.
    if (input.phase == TouchPhase::Ended) held_.erase(held);
    event.target->dispatchEvent(event);
}

} // namespace display
