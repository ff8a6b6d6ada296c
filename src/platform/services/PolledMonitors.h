#pragma once

#include <memory>
#include <vector>

#include "platform/Services.h"

namespace platform {

/// Reachability monitors whose answer is handed in from outside.
class PolledMonitors {
public:
    std::shared_ptr<ReachabilityMonitor> create();

    /// Answers every monitor that has been started since its last answer.
    void report(bool available);

private:
    struct Monitor;

    std::vector<std::weak_ptr<Monitor>> monitors_;
};

} // namespace platform
