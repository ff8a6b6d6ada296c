/*
 * Runs an Xvfb server that leaves its display number and its screen as files in a temporary
 * folder. The constructor returns once the number can be read; after that, pixels come from the
 * screen file and input goes through xdotool processes that are waited for.
 */
#include "support/VirtualScreen.h"

#include <fmt/core.h>

namespace test {

VirtualScreen::VirtualScreen()
    : server_(fmt::format("Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 {1}x{2}x24 -fbdir '{0}' "
                          ">'{0}/number' 2>/dev/null",
                          folder_.path().string(), kWidth, kHeight)) {
    // The server names the display that it found free once it is ready.
    std::string number;
    // Reading fails while the file is missing or empty, so each try opens it anew.
    if (!eventually([&] { return static_cast<bool>(std::ifstream(folder_.path() / "number") >> number); })) {
        throw std::runtime_error("Xvfb did not start");
    }
    name_ = ":" + number;
}

std::vector<std::uint32_t> VirtualScreen::pixels(int firstRow, int rows) const {
    // The server keeps its screen in this file, with the pixels at the end.
    std::vector<std::uint32_t> pixels(kWidth * rows);
    constexpr std::streamsize kRowBytes = kWidth * sizeof(std::uint32_t);
    std::ifstream file(folder_.path() / "Xvfb_screen0", std::ios::binary);
    // Counted back from the end, so the header's size does not matter: row 590 starts 10 rows of
    // 3600 bytes before it.
    file.seekg((firstRow - kHeight) * kRowBytes, std::ios::end);
    file.read(reinterpret_cast<char*>(pixels.data()), rows * kRowBytes);
    return pixels;
}

void VirtualScreen::click(platform::Point at) const {
    xdotool(fmt::format("mousemove {:.0f} {:.0f} click 1", at.x, at.y));
}

void VirtualScreen::pressEscape() const {
    xdotool("key Escape");
}

void VirtualScreen::focus(const std::string& windowTitle) const {
    xdotool(fmt::format("search --sync --onlyvisible --name '{}' windowfocus --sync", windowTitle));
}

void VirtualScreen::xdotool(const std::string& arguments) const {
    // An empty exit code, after a signal or a time-out, also differs from 0 and throws.
    if (Process(fmt::format("env DISPLAY={} xdotool {}", name_, arguments)).exitCode() != 0) {
        throw std::runtime_error("xdotool " + arguments + " failed");
    }
}

} // namespace test
