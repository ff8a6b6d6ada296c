#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "display/AssetManager.h"
#include "display/Clip.h"
#include "display/Container.h"
#include "game/GlobalScale.h"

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

/// Adds the frames "<name>_..." to `owner` as a placed clip, which starts out stopped and hidden.
display::Clip* addClip(display::Container& owner, const display::AssetManager& assets, std::string_view name,
                       Playback playback, display::Point offset = {});

void showAndPlay(display::Clip& clip);
void stopAndHide(display::Clip& clip);

/// Whether the clip shows one of its last `count` frames.
inline bool inLastFrames(const display::Clip& clip, int count) {
    return clip.currentFrame() >= clip.numFrames() - count;
}

/// The clips of one figure by action, of which one shows at a time. An action without art has a null clip.
template <class Action, std::size_t Count>
class ActionClips {
public:
    display::Clip*& operator[](Action action) { return clips_[static_cast<std::size_t>(action)]; }
    display::Clip* operator[](Action action) const { return clips_[static_cast<std::size_t>(action)]; }

    /// A change to the action that already shows lets its clip play on from where it is.
    void change(Action from, Action to) {
        (*this)[from]->pause();
        (*this)[from]->visible = false;
        if (to != from) (*this)[to]->setCurrentFrame(0);
        showAndPlay(*(*this)[to]);
    }

    void stopAndHideAll() {
        for (display::Clip* clip : clips_) {
            if (clip) stopAndHide(*clip);
        }
    }

private:
    std::array<display::Clip*, Count> clips_{};
};

} // namespace game
