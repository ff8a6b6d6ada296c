#pragma once

#include "display/Transform.h"

namespace display {

/// An object's places in the game's last two frames, in its parent's coordinates.
struct Track {
    /// When the frame `notedIn` began; no frame is numbered 0.
    Transform before;
    unsigned long long notedIn = 0;
    /// The last steady step of its shift in one frame, which goes on across a jump.
    Point step;
};

/// Whether a step from `before` to `now` is steady motion: no growth to more than twice, or shrinking to less
/// than half, no mirroring, and no move further than anything in the game moves in a frame but by jumping.
/// `toStage` turns the parent's units into the stage's.
bool movesSteadily(const Transform& before, const Transform& now, Point toStage);

/// Where a picture falls between the game's last two frames. What moved steadily is drawn on its way. What
/// appeared, came into view again or was put into a parent is drawn where it is; so is what jumped, less what
/// is left of its steady step, so that a strip that wraps or a tile that comes round again scrolls on.
struct FrameBlend {
    /// 0 draws the frame before the last, 1 the last.
    double phase = 1;
    /// The number of the last frame. An object that was noted as it began was drawn before it.
    unsigned long long frame = 0;
    /// Screen pixels to a stage unit.
    double pixelsPerUnit = 1;

    /// `now` is the object's place after the last frame.
    Transform place(const Track& track, const Transform& now, const Transform& parentToScreen) const;
};

} // namespace display
