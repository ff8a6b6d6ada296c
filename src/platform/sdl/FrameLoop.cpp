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
        if (!desktop.active()) {
            desktop.waitForEvent();
            schedule.restart();
            continue;
        }
        schedule.drawNext(application, [&] { return desktop.closing(); });
    }
}

} // namespace platform
