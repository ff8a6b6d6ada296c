#pragma once

#include "platform/Application.h"
#include "platform/FrameSchedule.h"
#include "platform/sdl/Desktop.h"

namespace platform {

/// Runs the application at 60 frames a second until it exits or its window is closed, and draws a picture at
/// each refresh of the display. The game's time begins at the launch, so the first frames, which are due
/// while the window opens, run at once.
void runFrameLoop(Desktop& desktop, Application& application, FramePacer::Time launched);

} // namespace platform
