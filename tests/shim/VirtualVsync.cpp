// Preloaded into the real program, this gives it the display of a player's machine: presenting waits for the
// refresh of a virtual monitor, the display tells the rate that it is set to tell, and each picture is noted
// with the refresh at which it was shown.
//
//   VIRTUAL_VSYNC_HERTZ   the monitor's real rate, which replaces the display's own vertical sync; unset,
//                         presenting is left as it is
//   VIRTUAL_TOLD_HERTZ    the rate that the display modes tell; unset, they tell what they do
//   VIRTUAL_CHANGED       a file; while it is there, the monitor runs at VIRTUAL_CHANGED_HERTZ instead, as
//                         after a change of its mode that the display modes do not tell
//   VIRTUAL_CHANGED_HERTZ that rate
//   VIRTUAL_COVERED       a file; while it is there, presents come back at once, as from a window that is
//                         covered
//   VIRTUAL_PRESENT_LOG   a file that gets a record for each present: the refresh at which the picture was
//                         shown (or when presenting returned, where it does not wait), as a 64-bit count of
//                         nanoseconds of the steady clock, then the number of pixels read back from it, 32
//                         bits, and those pixels
//   VIRTUAL_READ_AREA     "x,y,width,height": the part of each picture that is read back before it is
//                         presented, row by row as 0xRRGGBB in 32 bits; unset, none is

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

template <typename Function>
Function* real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

double hertzFrom(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? std::atof(value) : -1;
}

const double kVsyncHertz = hertzFrom("VIRTUAL_VSYNC_HERTZ");
const double kToldHertz = hertzFrom("VIRTUAL_TOLD_HERTZ");
const double kChangedHertz = hertzFrom("VIRTUAL_CHANGED_HERTZ");
const char* const kChanged = std::getenv("VIRTUAL_CHANGED");
const char* const kCovered = std::getenv("VIRTUAL_COVERED");
const Clock::time_point kEpoch = Clock::now();

const SDL_Rect kReadArea = [] {
    SDL_Rect area{};
    const char* value = std::getenv("VIRTUAL_READ_AREA");
    if (value && std::sscanf(value, "%d,%d,%d,%d", &area.x, &area.y, &area.w, &area.h) != 4) area = {};
    return area;
}();

int logFile() {
    static const int file = [] {
        const char* path = std::getenv("VIRTUAL_PRESENT_LOG");
        return path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    }();
    return file;
}

bool exists(const char* file) {
    struct stat status {};
    return file && stat(file, &status) == 0;
}

/// The next refresh of the virtual monitor at `time` or after it.
Clock::time_point nextRefresh(Clock::time_point time) {
    const std::chrono::duration<double> period(
        1 / (kChangedHertz > 0 && exists(kChanged) ? kChangedHertz : kVsyncHertz));
    const double refreshes = std::ceil((time - kEpoch) / period);
    return kEpoch + std::chrono::duration_cast<Clock::duration>(refreshes * period);
}

/// The part of the picture that is read back, as it is about to be shown.
std::vector<std::uint32_t> readBack(SDL_Renderer* renderer) {
    if (kReadArea.w <= 0 || kReadArea.h <= 0) return {};
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kReadArea.w) * kReadArea.h);
    if (SDL_RenderReadPixels(renderer, &kReadArea, SDL_PIXELFORMAT_RGB888, pixels.data(),
                             kReadArea.w * static_cast<int>(sizeof(std::uint32_t))) != 0)
        pixels.clear();
    return pixels;
}

void note(Clock::time_point shown, const std::vector<std::uint32_t>& pixels) {
    const std::int64_t nanoseconds = std::chrono::nanoseconds(shown.time_since_epoch()).count();
    const auto count = static_cast<std::uint32_t>(pixels.size());
    std::vector<char> record(sizeof nanoseconds + sizeof count + count * sizeof(std::uint32_t));
    std::memcpy(record.data(), &nanoseconds, sizeof nanoseconds);
    std::memcpy(record.data() + sizeof nanoseconds, &count, sizeof count);
    std::memcpy(record.data() + sizeof nanoseconds + sizeof count, pixels.data(),
                count * sizeof(std::uint32_t));
    if (write(logFile(), record.data(), record.size()) != static_cast<ssize_t>(record.size())) std::abort();
}

/// The display's own vertical sync, such as Xvfb's at about 60 Hz, would hold presenting back besides.
[[gnu::constructor]] void replaceTheVsync() {
    if (hertzFrom("VIRTUAL_VSYNC_HERTZ") > 0) setenv("SDL_RENDER_VSYNC", "0", 1);
}

int tell(int result, SDL_DisplayMode* mode) {
    if (result == 0 && mode && kToldHertz >= 0) mode->refresh_rate = static_cast<int>(kToldHertz);
    return result;
}

} // namespace

extern "C" {

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static auto* const present = real<void(SDL_Renderer*)>("SDL_RenderPresent");
    const std::vector<std::uint32_t> pixels =
        logFile() >= 0 ? readBack(renderer) : std::vector<std::uint32_t>();
    present(renderer);
    // The picture reaches the screen at the first refresh after it is done.
    Clock::time_point shown = Clock::now();
    if (kVsyncHertz > 0 && !exists(kCovered)) {
        shown = nextRefresh(shown);
        std::this_thread::sleep_until(shown);
    }
    if (logFile() >= 0) note(shown, pixels);
}

int SDL_GetRendererInfo(SDL_Renderer* renderer, SDL_RendererInfo* info) {
    static auto* const get = real<int(SDL_Renderer*, SDL_RendererInfo*)>("SDL_GetRendererInfo");
    const int result = get(renderer, info);
    if (result == 0 && kVsyncHertz > 0) info->flags |= SDL_RENDERER_PRESENTVSYNC;
    return result;
}

int SDL_GetDesktopDisplayMode(int display, SDL_DisplayMode* mode) {
    static auto* const get = real<int(int, SDL_DisplayMode*)>("SDL_GetDesktopDisplayMode");
    return tell(get(display, mode), mode);
}

int SDL_GetCurrentDisplayMode(int display, SDL_DisplayMode* mode) {
    static auto* const get = real<int(int, SDL_DisplayMode*)>("SDL_GetCurrentDisplayMode");
    return tell(get(display, mode), mode);
}

int SDL_GetWindowDisplayMode(SDL_Window* window, SDL_DisplayMode* mode) {
    static auto* const get = real<int(SDL_Window*, SDL_DisplayMode*)>("SDL_GetWindowDisplayMode");
    return tell(get(window, mode), mode);
}
}
