#pragma once

#include "game/scenes/Panel.h"

namespace game {

/// Counts the hits that the hero lands in a row, and times the fever that the thirtieth starts.
class ComboCounter : public Panel {
public:
    ComboCounter();

    int combohit = 0;
    bool inComboTime = false;

    /// Counts a hit, and returns whether it starts fever time. None counts during one.
    bool addHit();
    /// Ends the combo, but not a fever time.
    void resetComboCounter();
    /// One frame. Returns whether it ends fever time.
    bool animate();

    void setFrozen(bool frozen);

private:
    void showGauge(display::Clip& gauge, int frames);
    void hideGauges();
    void animateGauges();
    bool animateFever();

    display::Clip* combocounterempty;
    display::Clip* combocounterfull;
    display::TextField* textfield_combocounter;
    display::Clip* textcombotime_start;
    display::Clip* textcombotime_middle;
    display::Clip* textcombotime_end;
    display::Clip* comboflash;

    /// The frames until the gauge is gone, and the combo with it.
    int countertime_delaycombocounter = 0;
    int timeinComboTime = 0;
};

} // namespace game
