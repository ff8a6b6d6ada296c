#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "game/scenes/Panel.h"
#include "game/scenes/level/MapSpeed.h"

namespace game {

struct StagePictureFacts {
    std::string_view name;
    int layer;
    display::Point start{};
    /// The picture jumps to `reentryX` once it has left the screen on the left.
    double reentryX = 0;
    bool alive = false;
    /// Hidden while it is out of view; the other pictures always show.
    bool culled = false;

    /// A strip is as wide as two screens and its art repeats after one, so that it can scroll for ever; a
    /// piece drifts past on its own.
    constexpr bool isStrip() const { return reentryX == 0; }
};

/// A stage's pictures, the deepest first.
std::span<const StagePictureFacts> picturesOf(StageId stage);

/// The layers of scenery behind the play.
class StagePictures : public Panel {
public:
    explicit StagePictures(StageId stage);

    /// While the map stands still, only the creatures move.
    void scroll(const MapSpeed& speed, bool mapMoving);
    void hideOutsideScreen();

private:
    struct Picture {
        const StagePictureFacts& facts;
        display::Image* image;
        /// The width after which a strip's art repeats, in the stage's units.
        double repeat;
    };

    std::vector<Picture> pictures_;
};

} // namespace game
