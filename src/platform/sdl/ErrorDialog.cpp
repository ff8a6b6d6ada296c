#include "platform/sdl/ErrorDialog.h"

#include <cctype>

#include <unistd.h>

#include "platform/sdl/Sdl.h"

namespace platform {

void showErrorDialog(const char* title, const std::string& message) {
    // Without a display SDL would still try its dialog programs, which may complain on stderr.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return;
    // Someone who reads the terminal has read the message there already, and need not click it away.
    if (isatty(STDERR_FILENO)) return;
    std::string sentence = message;
    if (!sentence.empty())
        sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, sentence.c_str(), nullptr);
}

} // namespace platform
