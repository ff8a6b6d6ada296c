#pragma once

#include <utility>

#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/FileRecordStore.h"
#include "platform/SystemCalendar.h"
#include "platform/sdl/DesktopServices.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace platform {

/// The folder of the program's assets and fonts: the program's own, as in a folder that runs wherever it is
/// moved, unless that holds no fonts and ../share/games/brakko beside it is a folder, as a package installs
/// it.
std::filesystem::path assetFolder();

/// A Linux desktop as the game's device: its window, sound, save folder and input.
class Desktop {
public:
    /// Pictures that are unpacked ahead are taken from there.
    Desktop(const char* maker, const char* title, Size windowSize, UnpackAhead* unpackAhead = nullptr);

    Device& device() { return device_; }
    SdlWindow& window() { return window_; }
    SdlRenderer& renderer() { return renderer_; }

    /// Hands the application what the player and the window have done since the last call.
    void pollEvents(Application& application);
    /// Sleeps until there is something to hand on.
    void waitForEvent() const;

    /// The window has the focus, or has never been told otherwise.
    bool active() const { return active_; }
    bool closing() const { return closing_; }
    /// Whether the window has moved to another display, or a display has changed, since the last call.
    bool takeDisplayChange() { return std::exchange(displayChanged_, false); }

private:
    void handle(const SDL_Event& event, Application& application);
    void handle(const SDL_WindowEvent& event, Application& application);
    void setActive(bool active, Application& application);
    TouchInput mouseTouch(TouchPhase phase, int x, int y) const;
    TouchInput fingerTouch(TouchPhase phase, const SDL_TouchFingerEvent& finger) const;

    /// First, so that a second copy of the game ends before it opens a window.
    FileRecordStore records_;
    SdlWindow window_;
    SdlRenderer renderer_;
    SdlAudio audio_;
    SystemCalendar calendar_;
    DesktopServices services_;
    Device device_;
    bool active_ = true;
    bool closing_ = false;
    bool displayChanged_ = false;
};

} // namespace platform
