#include "platform/sdl/FrameLoop.h"

#include <thread>

namespace platform {
namespace {

class SystemClock : public LoopClock {
public:
    FramePacer::Time now() override { return std::chrono::steady_clock::now(); }
    void sleepUntil(FramePacer::Time time) override { std::this_thread::sleep_until(time); }
};

} // namespace

void runFrameLoop(Desktop& desktop, Application& application, FramePacer::Time launched) {
    SystemClock clock;
    FrameSchedule schedule(clock, launched, desktop.window().refreshRate(),
                           desktop.renderer().waitsForVsync());
    for (desktop.pollEvents(application); !desktop.closing(); desktop.pollEvents(application)) {
        if (desktop.takeDisplayChange()) schedule.tell(desktop.window().refreshRate());
        if (desktop.active()) {
            schedule.drawNext(application, [&] { return desktop.closing(); });
            continue;
        }
        // The game has just been told that it lost the focus, and a running stage has opened its pause page:
        // one picture shows that while the loop sleeps until the focus comes back.
        application.render(1);
        while (!desktop.active() && !desktop.closing()) {
            desktop.waitForEvent();
            desktop.pollEvents(application);
        }
        schedule.restart();
    }
}

} // namespace platform
