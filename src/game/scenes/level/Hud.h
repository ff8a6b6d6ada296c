#pragma once

#include "game/scenes/Panel.h"

namespace game {

/// The frame around the play, with the chips, the score and the metres of the escape. What is earned goes
/// into a pending field and is counted over a little each frame, so that the numbers roll.
class Hud : public Panel {
public:
    /// Starts from what the earlier stages of the escape have stored.
    Hud();

    int coin_current;
    int coin_gained = 0;
    /// The price of a revive.
    int coin_lost = 0;
    int score_current;
    int score_gained = 0;
    int meter_current;
    int meter_gained = 0;

    void animateCoin();
    void animateScore();
    void animateMeter();

    /// Stores what is shown plus what is pending as the values of the escape.
    void storeEscapeValues() const;
    /// Counts all the pending chips at once, for a stage that ends before they could roll in.
    void settleCoins() { countCoinsIn(coin_gained); }

private:
    void countCoinsIn(int chips);
    void countCoinsOut(int chips);

    void refreshCoin();
    void refreshScore();
    void refreshMeter();

    display::TextField* textfield_coin_current;
    display::TextField* textfield_score_current;
    display::TextField* textfield_meter_current;

    int countertime_coin_gained = 0;
    int countertime_coin_lost = 0;
    int countertime_score_gained = 0;
};

} // namespace game
