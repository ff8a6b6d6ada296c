#pragma once

#include <functional>
#include <optional>
#include <string>

#include <sys/types.h>

namespace test {

/// Polls until `done` holds. The patience is generous: it only decides how long a failure takes.
bool eventually(const std::function<bool()>& done);

/// A shell command that runs beside the test, and is ended with it.
class Process {
public:
    explicit Process(const std::string& command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t id() const { return pid_; }

    /// Waits for the end. Empty when the process does not end, or is ended by a signal.
    std::optional<int> exitCode();
    /// Does not wait.
    bool running();

private:
    pid_t pid_;
    std::optional<int> status_;
};

} // namespace test
