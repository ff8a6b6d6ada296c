#pragma once

#include "game/scenes/Scene.h"

namespace game {

/// The maker's logo. It has no controls, and asks for the title after three seconds.
class LomaruLogoScene : public Scene {
public:
    void LoadScene() override;
    void Initialize();
    void disposePermanent() { dispose(); }

protected:
    void onEnterFrame() override;
    void onDisposed() override { assets_logo.purge(); }

private:
    display::AssetManager assets_logo;
    int countertime_logo = 0;
    /// The art has loaded during this frame, which the count leaves out.
    bool artJustLoaded_ = false;
};

} // namespace game
