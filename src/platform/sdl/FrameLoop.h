#pragma once

#include "platform/Application.h"
#include "platform/sdl/Desktop.h"

namespace platform {

/// Runs the application at 60 frames a second until it exits or its window is closed.
void runFrameLoop(Desktop& desktop, Application& application);

} // namespace platform
