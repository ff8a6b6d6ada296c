#pragma once

#include <array>

#include "game/scenes/Scene.h"

namespace game {

/// The comic that plays when the last stage is finished for the first time. It is a hidden child of the level
/// scene, and cannot be skipped.
class EndingScene : public Scene {
public:
    EndingScene() { disposeTemporarily(); }

    bool playending = false;

    /// Draws the panel, still hidden.
    void LoadScene() override;
    /// Starts the show, whose end asks for the menu.
    void Initialize();

private:
    void onEnterFrame() override;
    void animatePlayEnding();

    /// The four comic pictures, then the maker's logo.
    std::array<display::Image*, 5> pictures_{};
    int countertime_ending = 0;
};

} // namespace game
