/*
 * Joins the two pacers: the refresh pacer tells when the next picture is drawn and shown, the
 * frame pacer which frames of the game must run before it.
 */
#include "platform/FrameSchedule.h"

namespace platform {

FrameSchedule::FrameSchedule(LoopClock& clock, FramePacer::Time launched, double hertz, bool vsync)
    : clock_(clock), frames_(launched), refresh_(clock.now(), hertz, vsync) {}

void FrameSchedule::restart() {
    const FramePacer::Time now = clock_.now();
    frames_.restart(now);
    refresh_.restart(now);
}

void FrameSchedule::drawNext(Application& application, const std::function<bool()>& closing) {
    clock_.sleepUntil(refresh_.drawAt());
    const FramePacer::Time begun = clock_.now();
    // Taken before drawing, as `presented` moves it on. The frames and the phase must use the same
    // time, or the picture would not lie between the frames just run.
    const FramePacer::Time shownAt = refresh_.nextPictureAt();
    const int frames = frames_.takeDueFrames(shownAt);
    for (int i = 0; i < frames && !closing(); ++i) application.frame();
    application.render(frames_.phaseAt(shownAt));
    refresh_.presented(begun, clock_.now());
}

} // namespace platform
