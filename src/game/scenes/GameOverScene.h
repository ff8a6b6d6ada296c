#pragma once

#include <memory>

#include "game/scenes/Scene.h"
#include "platform/Services.h"

namespace game {

class MissionBoard;

/// The panel over the dead hero: the results so far, a revive for chips, and the way home. It is a hidden
/// child of the level scene.
class GameOverScene : public Scene {
public:
    GameOverScene();

    /// Both are null until LoadScene().
    display::Button* btn_revive_on = nullptr;
    display::Button* btn_home = nullptr;
    /// The price asked at the latest showing.
    int revivecost = 0;

    /// Draws the panel, still hidden, unless an earlier death has.
    void LoadScene() override;
    /// Shows the panel. The level scene must have finished its zoom and stored the values of the escape.
    void Initialize();

private:
    void onButtonClick(const display::Button& button) override;
    void onDisposed() override { monitor->stop(); }

    void drawScreen();
    void coverView();
    bool canAffordRevive() const;
    void goHome();
    void revive();

    display::TextField* textfield_revivecostchips = nullptr;
    display::TextField* textfield_distancetraveledmeter = nullptr;
    display::TextField* textfield_scorefinal = nullptr;
    display::TextField* textfield_chipchips = nullptr;
    MissionBoard* missions = nullptr;
    std::shared_ptr<platform::ReachabilityMonitor> monitor;
};

} // namespace game
