#pragma once

#include <string_view>

#include "display/Clip.h"
#include "display/Clock.h"
#include "game/objects/Art.h"
#include "game/objects/LevelAssets.h"

namespace game {

/// Adds a clip of the level's interface that waits, stopped and hidden, for its cue.
inline display::Clip* addWaitingClip(display::Container& owner, std::string_view prefix, display::Point at,
                                     Playback playback, int framesPerSecond = display::kFramesPerSecond) {
    auto* clip = owner.add<display::Clip>(assets_level_ui.getTextures(prefix), framesPerSecond);
    clip->setPosition(at);
    clip->setScale(GlobalScale);
    clip->addToClock();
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
