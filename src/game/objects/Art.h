#pragma once

#include <string_view>

#include "display/AssetManager.h"
#include "display/Clip.h"
#include "display/Container.h"
#include "game/ClipControl.h"
#include "game/GlobalScale.h"
#include "game/database/Ids.h"

namespace game {

enum class Playback {
    Repeat,
    /// Holds its last frame.
    Once,
    /// Never leaves its first frame.
    Still,
};

/// Scales a picture to the stage and puts its lower right corner on its owner's origin, moved by `offset`.
void placeArt(display::Image& art, display::Point offset = {});

/// Adds a frame sequence to `owner` as a placed clip, which starts out stopped and hidden.
display::Clip* addClip(display::Container& owner, const display::AssetManager& assets,
                       std::string_view prefix, Playback playback, display::Point offset = {});

/// The clips of one figure, such as one for each action. An action without art has a null clip.
template <class Action>
struct ClipSet : EnumArray<Action, display::Clip*> {
    /// A change to the action that already shows lets its clip play on from where it is.
    void change(Action from, Action to) {
        if (display::Clip* old = (*this)[from]) {
            old->pause();
            old->visible = false;
        }
        if (to != from) (*this)[to]->setCurrentFrame(0);
        showAndPlay(*(*this)[to]);
    }

    void stopAndHideAll() {
        for (display::Clip* clip : *this) {
            if (clip) stopAndHide(*clip);
        }
    }
};

} // namespace game
