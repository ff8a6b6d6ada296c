#pragma once

#include "game/scenes/Scene.h"

namespace game {

/// What a scene shows while its folders load. The host adds it as a child, calls LoadScene() when its own
/// loading starts, and purgeScene() when that is over.
class LoadingScene : public Scene {
public:
    void LoadScene() override { Initialize(); }
    void Initialize();

protected:
    void onEnterFrame() override;

private:
    void drawScreen();
    void drawTip();

    display::TextField* textfield_tip = nullptr;
    int countertime_text = 0;
    int counter_cycles = 0;
};

} // namespace game
