/*
 * Runs a program on a virtual screen and measures it from outside, through its pixels and its
 * process id. The constructor blocks until the first picture, so the other measurements concern a
 * program that is already showing something. Those of memory and processor time throw once the
 * process can no longer be queried.
 */
#include "Watched.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <thread>
#include <utility>

#include <fmt/core.h>

namespace bench {
namespace {

using namespace std::chrono_literals;
using std::chrono::steady_clock;

constexpr int kFloorRow = 490;

/// The middle rows are enough, and quick to read.
bool showsAPicture(const test::VirtualScreen& screen) {
    // The mask drops the top byte, so 0xFF000000 still counts as black.
    return std::ranges::any_of(screen.pixels(250, 100), [](std::uint32_t pixel) { return pixel & 0xFFFFFF; });
}

} // namespace

// The member launched_ is declared before process_, so the time includes starting the process.
Watched::Watched(const test::VirtualScreen& screen, const std::filesystem::path& program,
                 const std::filesystem::path& home)
    : screen_(screen),
      process_(fmt::format("env -i HOME='{}' DISPLAY={} SDL_AUDIODRIVER=dummy '{}'", home.string(),
                           screen.name(), program.string())) {
    for (; !showsAPicture(screen); std::this_thread::sleep_for(1ms)) {
        if (steady_clock::now() - launched_ > 30s)
            throw std::runtime_error(program.string() + " shows nothing");
    }
    timeToFirstPicture_ = steady_clock::now() - launched_;
}

Watched::Activity Watched::watch(Seconds duration) const {
    const Seconds cpuBefore = cpuTime();
    std::vector<std::uint32_t> row = screen_.pixels(kFloorRow, 1);
    int pictures = 0;
    for (const auto end = steady_clock::now() + duration; steady_clock::now() < end;) {
        std::this_thread::sleep_for(2ms);
        const std::vector<std::uint32_t> before = std::exchange(row, screen_.pixels(kFloorRow, 1));
        // Adds 1 if the row differs from the last sample; several changes within one sample count
        // once.
        pictures += row != before;
    }
    return {100 * (cpuTime() - cpuBefore) / duration, pictures / duration.count()};
}

double Watched::statusMegabytes(const std::string& key) const {
    std::ifstream status(fmt::format("/proc/{}/status", process_.id()));
    for (std::string word; status >> word;) {
        // The kernel's kB are 1024 bytes, so 100000 of them are 102.4 million bytes.
        if (double kibibytes = 0; word == key && status >> kibibytes) return kibibytes * 1024 / 1e6;
    }
    throw std::runtime_error("the program has ended");
}

Seconds Watched::cpuTime() const {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(process_.id(), &clock) != 0 || clock_gettime(clock, &time) != 0)
        throw std::runtime_error("the program has ended");
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

} // namespace bench
