/*
 * Keeps weak references to the monitors it hands out, so callers own them, and passes a reported
 * answer to those still waiting.
 */
#include "platform/services/PolledMonitors.h"

#include <utility>

namespace platform {

struct PolledMonitors::Monitor : ReachabilityMonitor {
    void start(std::function<void(bool)> onStatus) override { listener = std::move(onStatus); }
    void stop() override { listener = nullptr; }

    std::function<void(bool)> listener;
};

std::shared_ptr<ReachabilityMonitor> PolledMonitors::create() {
    // Without this the list would keep an entry for each monitor already destroyed.
    std::erase_if(monitors_, [](const auto& monitor) { return monitor.expired(); });
    auto monitor = std::make_shared<Monitor>();
    monitors_.push_back(monitor);
    return monitor;
}

void PolledMonitors::report(bool available) {
    // A listener may create or destroy monitors, so this walks a copy.
    for (const auto& entry : std::vector(monitors_)) {
        const auto monitor = entry.lock();
        // The listener is cleared before it is called, so one that starts its monitor again waits
        // for the next report.
        if (monitor && monitor->listener) std::exchange(monitor->listener, nullptr)(available);
    }
}

} // namespace platform
