#pragma once

#include "display/Transform.h"

namespace display {

/// An object's places in the game's last two frames, in its parent's coordinates, and how it has moved.
struct Track {
    /// When the frame `notedIn` began; no frame is numbered 0.
    Transform before;
    unsigned long long notedIn = 0;
    /// Its last steady step in one frame, which goes on across a jump.
    Point step;
    /// Its last step, steady or not.
    Point last;
};

/// In stage units: by how much steady motion may change its step in a frame beyond the step's own length, as
/// when it sets off from standing. What sets off in the game stays well below it, and what jumps well above.
inline constexpr double kMostSetOff = 30;

/// Whether the object's step from `track.before` to `now` goes on from how it moved before: it keeps its look
/// (no growth to more than twice, or shrinking to less than half, and no mirroring) and changes its last
/// steady step by no more than that step's length or `setOff`, whichever is more, or it repeats its last
/// step, which is how a fast start shows. `toStage` turns the parent's units into the stage's.
bool movesSteadily(const Track& track, const Transform& now, Point toStage, double setOff = kMostSetOff);

/// Where a picture falls between the game's last two frames. What moved steadily is drawn on its way. What
/// appeared, came into view again or changed its look is drawn where it is; so is what jumped, less what is
/// left of its steady step, so that a strip that wraps or a tile that comes round again scrolls on.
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
