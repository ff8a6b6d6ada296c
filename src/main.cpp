#include <chrono>
#include <cstdlib>
#include <exception>

#include <fmt/core.h>

#include "game/Brakko.h"
#include "platform/sdl/Desktop.h"
#include "platform/sdl/ErrorDialog.h"
#include "platform/sdl/FrameLoop.h"

int main() {
    const auto launched = std::chrono::steady_clock::now();
    try {
        // The first pictures are unpacked while the window opens.
        platform::UnpackAhead firstPictures(game::Brakko::firstPictures(platform::assetFolder()));
        platform::Desktop desktop("Lomaru", "Brakko", {900, 600}, &firstPictures);
        desktop.window().setIcon(desktop.device().appDir / "assets_icon/icon.tga.zst");
        game::Brakko brakko(desktop.device());
        platform::runFrameLoop(desktop, brakko, launched);
    } catch (const std::exception& error) {
        fmt::print(stderr, "brakko: {}\n", error.what());
        // A game started from the desktop's menu has no terminal for stderr, so the player would see nothing.
        platform::showErrorDialog("Brakko", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
