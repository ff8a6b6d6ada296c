#pragma once

#include <functional>

#include "platform/Application.h"
#include "platform/FramePacer.h"
#include "platform/RefreshPacer.h"

namespace platform {

/// Tells the time and waits for it: the system's clock in the program, a virtual one in the tests.
class LoopClock {
public:
    virtual ~LoopClock() = default;
    virtual FramePacer::Time now() = 0;
    /// Comes back at once where `time` has passed.
    virtual void sleepUntil(FramePacer::Time time) = 0;
};

/// The frame loop while the window has the focus: a picture at each refresh, and before each the frames of
/// the game that are due by the time that it is shown. The game's time begins at `launched`.
class FrameSchedule {
public:
    FrameSchedule(LoopClock& clock, FramePacer::Time launched, double hertz, bool vsync);

    /// After the loop has slept without the focus: the time that has passed is forgotten.
    void restart();
    /// The display tells another rate.
    void tell(double hertz) { refresh_.tell(hertz); }

    /// Runs the frames that are due, unless `closing` comes true between them, and draws the next picture
    /// between the last two.
    void drawNext(Application& application, const std::function<bool()>& closing);

private:
    LoopClock& clock_;
    FramePacer frames_;
    RefreshPacer refresh_;
};

} // namespace platform
