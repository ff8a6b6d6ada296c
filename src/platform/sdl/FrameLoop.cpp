#include "platform/sdl/FrameLoop.h"

#include <thread>

namespace platform {

void runFrameLoop(Desktop& desktop, Application& application, FramePacer::Time launched) {
    using std::chrono::steady_clock;

    FramePacer pacer(launched);
    for (desktop.pollEvents(application); !desktop.closing(); desktop.pollEvents(application)) {
        if (!desktop.active()) {
            desktop.waitForEvent();
            pacer.restart(steady_clock::now());
            continue;
        }
        const int frames = pacer.takeDueFrames(steady_clock::now());
        for (int i = 0; i < frames && !desktop.closing(); ++i) application.frame();
        if (frames > 0) application.render();
        std::this_thread::sleep_until(pacer.nextFrameAt());
    }
}

} // namespace platform
