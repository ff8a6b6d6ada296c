#pragma once

#include "display/Clip.h"
#include "game/objects/Art.h"

namespace game {

/// Makes a newly added clip wait, stopped and hidden, for its cue.
inline display::Clip* waiting(display::Clip* clip, Playback playback) {
    clip->loop = playback == Playback::Repeat;
    stopAndHide(*clip);
    return clip;
}

/// Stops and hides a clip that shows its last frame, and tells whether it did.
inline bool putAwayAtEnd(display::Clip& clip) {
    if (!clip.visible || !inLastFrames(clip, 1)) return false;
    stopAndHide(clip);
    return true;
}

/// A clip that is hidden stays frozen after the pause.
inline void setFrozen(display::Clip& clip, bool frozen) {
    if (frozen) {
        clip.pause();
    } else if (clip.visible) {
        clip.play();
    }
}

} // namespace game
