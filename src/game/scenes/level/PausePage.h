#pragma once

#include "game/scenes/Panel.h"
#include "game/scenes/level/MissionBoard.h"

namespace game {

/// The page over a paused stage: the missions, the music and sound switches, and the way back to the menu.
class PausePage : public Panel {
public:
    enum class Choice { None, Resume, Leave };

    /// A pair of buttons, of which the one for the current setting is lit.
    struct VolumeSwitch {
        display::Button* btn_on = nullptr;
        display::Button* btn_off = nullptr;
        display::Image* lit_on = nullptr;
        display::Image* lit_off = nullptr;
    };

    PausePage();

    display::Button* btn_home;
    display::Button* btn_resume;
    VolumeSwitch music;
    VolumeSwitch sound;
    display::Button* btn_yes;
    display::Button* btn_no;

    void open();
    void close() { visible = false; }
    bool inQueryExit() const { return bg_exit->visible; }

    /// Works the switches and the exit query, and returns what is left for the scene to do.
    Choice onButtonClick(const display::Button& button);

private:
    VolumeSwitch addSwitch(double y);
    void setVolume(double& setting, double volume);
    void refreshBtnSound();
    void showQueryExit(bool shown);

    MissionBoard* missions;
    display::Image* bg_exit;
};

} // namespace game
