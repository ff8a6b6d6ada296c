#pragma once

#include "display/Clip.h"

namespace game {

inline void showAndPlay(display::Clip& clip) {
    clip.visible = true;
    clip.play();
}

inline void stopAndHide(display::Clip& clip) {
    clip.stop();
    clip.visible = false;
}

inline void replay(display::Clip& clip) {
    clip.setCurrentFrame(0);
    showAndPlay(clip);
}

/// Whether the clip shows one of its last `count` frames.
inline bool inLastFrames(const display::Clip& clip, int count) {
    return clip.currentFrame() >= clip.numFrames() - count;
}

} // namespace game
