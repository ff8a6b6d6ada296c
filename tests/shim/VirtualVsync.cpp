// Preloaded into the real program, this gives it the display of a player's machine: presenting waits for the
// refresh of a virtual monitor, the display tells the rate that it is set to tell, and each present is noted.
//
//   VIRTUAL_VSYNC_HERTZ   the monitor's real rate, which replaces the display's own vertical sync; unset,
//                         presenting is left as it is
//   VIRTUAL_TOLD_HERTZ    the rate that the display modes tell; unset, they tell what they do
//   VIRTUAL_PRESENT_LOG   a file that gets a line for each present: when it returned, in nanoseconds

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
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
const Clock::time_point kEpoch = Clock::now();

int logFile() {
    static const int file = [] {
        const char* path = std::getenv("VIRTUAL_PRESENT_LOG");
        return path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    }();
    return file;
}

/// The next refresh of the virtual monitor after `time`.
Clock::time_point nextRefresh(Clock::time_point time) {
    const std::chrono::duration<double> period(1 / kVsyncHertz);
    const double refreshes = std::ceil((time - kEpoch) / period);
    return kEpoch + std::chrono::duration_cast<Clock::duration>(refreshes * period);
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
    present(renderer);
    if (kVsyncHertz > 0) std::this_thread::sleep_until(nextRefresh(Clock::now()));
    if (logFile() >= 0) {
        const std::string line =
            std::to_string(std::chrono::nanoseconds(Clock::now().time_since_epoch()).count()) + "\n";
        if (write(logFile(), line.data(), line.size()) < 0) std::abort();
    }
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
