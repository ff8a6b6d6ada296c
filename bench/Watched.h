#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "support/VirtualScreen.h"

namespace bench {

using Seconds = std::chrono::duration<double>;

/// A program that runs on a virtual screen, and what the kernel and that screen tell of it.
class Watched {
public:
    /// Returns when the screen, which has to be black, shows a picture.
    Watched(const test::VirtualScreen& screen, const std::filesystem::path& program,
            const std::filesystem::path& home);

    Seconds timeToFirstPicture() const { return timeToFirstPicture_; }

    /// Resident memory in millions of bytes: now, and the most since the launch.
    double megabytes() const { return statusMegabytes("VmRSS:"); }
    double peakMegabytes() const { return statusMegabytes("VmHWM:"); }

    struct Activity {
        /// Of one core.
        double cpuPercent = 0;
        double picturesPerSecond = 0;
    };

    /// Pictures are counted by the changes of a row through the floor of a stage, which never stands still.
    Activity watch(Seconds duration) const;

private:
    double statusMegabytes(const std::string& key) const;
    Seconds cpuTime() const;

    const test::VirtualScreen& screen_;
    std::chrono::steady_clock::time_point launched_ = std::chrono::steady_clock::now();
    test::Process process_;
    Seconds timeToFirstPicture_{};
};

} // namespace bench
