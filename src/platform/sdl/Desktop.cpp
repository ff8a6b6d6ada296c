/*
 * Joins the window, sound, saves and other parts into one device for the game, and turns SDL's
 * events into calls on the application. pollEvents() empties the queue through handle(), which
 * passes touches and keys straight on but keeps closing and display changes as flags for the frame
 * loop to read. Focus changes go through setActive(), whose state also decides whether a window
 * event draws a picture.
 */
#include "platform/sdl/Desktop.h"

#include <random>

#include <fmt/core.h>

namespace platform {
namespace {

/// No real finger has a negative id.
constexpr long long kMouseFinger = -1;

// SDL allocates the string and leaves it to the caller, so it is copied into a path and freed
// here. A null pointer becomes an empty path, which saveFolder() tests for.
std::filesystem::path takePath(char* path) {
    const SdlOwner<char, SDL_free> owned(path);
    return owned ? owned.get() : "";
}

/// The folder for the saves, made when it is missing. Empty when it cannot be, which is said once here, since
/// every save would fail.
std::filesystem::path saveFolder(const char* maker, const char* title) {
    std::filesystem::path folder = takePath(SDL_GetPrefPath(maker, title));
    if (folder.empty())
        fmt::print(stderr, "brakko: there is no folder for the saves: {}; progress will not be saved\n",
                   SDL_GetError());
    return folder;
}

} // namespace

std::filesystem::path assetFolder() {
    std::filesystem::path program = takePath(SDL_GetBasePath());
    const std::filesystem::path installed = program / "../share/games/brakko";
    std::error_code missing;
    // With an error code is_directory() does not throw, and a folder that cannot be examined
    // counts as missing.
    if (std::filesystem::is_directory(program / "fonts", missing) ||
        !std::filesystem::is_directory(installed, missing))
        return program;
    // The `..` is taken out as text: a program in /usr/bin/ gets /usr/share/games/brakko.
    return installed.lexically_normal();
}

// The members are built in the order in which the class declares them, so device_ has to stay
// declared after the parts that it is given. The exit callback captures `this`, so the object must
// stay where it was built.
Desktop::Desktop(const char* maker, const char* title, Size windowSize, UnpackAhead* unpackAhead)
    : records_(saveFolder(maker, title)),
      window_(title, windowSize),
      renderer_(window_, unpackAhead),
      device_{.renderer = renderer_,
              .audio = audio_,
              .records = records_,
              .calendar = calendar_,
              .services = services_,
              .appDir = assetFolder(),
              .manufacturer = SDL_GetPlatform(),
              .randomSeed = std::random_device{}(),
              .exit = [this] { closing_ = true; }} {}

void Desktop::pollEvents(Application& application) {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event, application);
}

void Desktop::waitForEvent() const {
    // A null event leaves what has arrived in the queue, so the next pollEvents() still handles
    // it.
    SDL_WaitEvent(nullptr);
}

void Desktop::handle(const SDL_Event& event, Application& application) {
    switch (event.type) {
        case SDL_QUIT: closing_ = true; break;
        case SDL_WINDOWEVENT: handle(event.window, application); break;
        case SDL_DISPLAYEVENT: displayChanged_ = true; break;
        case SDL_FINGERDOWN: application.touch(fingerTouch(TouchPhase::Began, event.tfinger)); break;
        case SDL_FINGERMOTION: application.touch(fingerTouch(TouchPhase::Moved, event.tfinger)); break;
        case SDL_FINGERUP: application.touch(fingerTouch(TouchPhase::Ended, event.tfinger)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const TouchPhase phase =
                    event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended;
                application.touch(mouseTouch(phase, event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            // Moving the mouse is a touch only while the left button is held.
            if (event.motion.state & SDL_BUTTON_LMASK) {
                application.touch(mouseTouch(TouchPhase::Moved, event.motion.x, event.motion.y));
            }
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat) break;
            if (event.key.keysym.sym == SDLK_ESCAPE) application.keyPressed(Key::Back);
            if (event.key.keysym.sym == SDLK_HOME) application.keyPressed(Key::Home);
            break;
        default: break;
    }
}

void Desktop::handle(const SDL_WindowEvent& event, Application& application) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: setActive(true, application); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: setActive(false, application); break;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: displayChanged_ = true; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: application.resize(); [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED:
            // No frames run in the background, but a window that is uncovered there still needs its picture,
            // of the game as it stands.
            if (!active_) application.render(1);
            break;
        default: break;
    }
}

void Desktop::setActive(bool active, Application& application) {
    // Repeated focus events stop here, so activate() and deactivate() take turns. Since active_
    // starts as true, a first focus gain calls nothing.
    if (active == active_) return;
    active_ = active;
    if (active) {
        application.activate();
    } else {
        application.deactivate();
    }
}

// SDL reports the mouse in window units, which a dense display splits into several pixels. In a
// window 800 units and 1600 pixels wide, x = 400 becomes 400 * 1600 / 800 = 800.
TouchInput Desktop::mouseTouch(TouchPhase phase, int x, int y) const {
    const Size pixels = renderer_.screenSize();
    const Size units = window_.size();
    return {kMouseFinger, phase, {x * pixels.width / units.width, y * pixels.height / units.height}};
}

// SDL gives a finger's place as a share of the window, so 0.25 of 1600 pixels is 400.
TouchInput Desktop::fingerTouch(TouchPhase phase, const SDL_TouchFingerEvent& finger) const {
    const Size pixels = renderer_.screenSize();
    return {finger.fingerId, phase, {finger.x * pixels.width, finger.y * pixels.height}};
}

} // namespace platform
