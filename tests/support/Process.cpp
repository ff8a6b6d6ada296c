#include "support/Process.h"

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test {

bool eventually(const std::function<bool()>& done) {
    using namespace std::chrono;
    for (const auto giveUp = steady_clock::now() + 2min; !done(); std::this_thread::sleep_for(50ms)) {
        if (steady_clock::now() > giveUp) return false;
    }
    return true;
}

Process::Process(const std::string& command) {
    const std::string line = "exec " + command;
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("cannot start " + command);
    if (pid_ == 0) {
        // A test that is killed, as on a time-out, takes what it started with it, so that no game or X server
        // of a test is left running.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(EXIT_FAILURE);
        _exit(execl("/bin/sh", "sh", "-c", line.c_str(), nullptr));
    }
}

Process::~Process() {
    if (status_) return;
    kill(pid_, SIGTERM);
    exitCode();
    if (!status_) kill(pid_, SIGKILL);
}

bool Process::running() {
    if (int status = 0; !status_ && waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
    return !status_;
}

std::optional<int> Process::exitCode() {
    eventually([this] { return !running(); });
    return status_ && WIFEXITED(*status_) ? std::optional(WEXITSTATUS(*status_)) : std::nullopt;
}

} // namespace test
