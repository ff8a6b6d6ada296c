#pragma once

#include <vector>

#include "game/scenes/Panel.h"
#include "game/scenes/level/MapSpeed.h"

namespace game {

struct StagePictureFacts;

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
    };

    std::vector<Picture> pictures_;
};

} // namespace game
