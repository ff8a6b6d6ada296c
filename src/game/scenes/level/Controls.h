#pragma once

#include "game/scenes/Panel.h"

namespace game {

/// A control that acts on every frame for as long as a finger holds it.
struct HoldButton {
    display::Clip* clip = nullptr;
    bool pushed = false;

    void showPressed(bool pressed) { clip->setCurrentFrame(pressed ? 1 : 0); }
};

/// A hold button whose picture is the gauge of its cooldown.
struct ActionButton : HoldButton {
    /// The frames counted since the last use.
    int countertime_cooldown = 0;

    /// Counts one frame towards a gauge that is full at `frames`; false when it is full already.
    bool charge(int frames);
    void empty();
};

/// The five controls on the screen.
class Controls : public Panel {
public:
    Controls();

    display::Clip* btn_pause;
    HoldButton btn_jumpup;
    HoldButton btn_jumpdown;
    ActionButton btn_action1;
    ActionButton btn_action2;

    /// A touch takes hold of a control only while `live`, but always lets go of it. Returns whether the touch
    /// asks for the pause page.
    bool onTouch(const display::TouchEvent& touch, bool live);
    void releaseAll();

    void chargeSpecialPower();
    void showSpecialPower(bool shown);

private:
    bool onPauseTouch(const display::TouchEvent& touch, bool live);

    /// The glow over a special power that has become ready.
    display::Clip* btn_action3_special;
};

} // namespace game
