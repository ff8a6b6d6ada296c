#pragma once

#include <string>

#include "display/Container.h"
#include "game/objects/Art.h"
#include "game/objects/ShadowCollision.h"

namespace game {

GAME_IDS(PowerSuitAction, Run, Dead);

/// The frame prefix of the suit's clip for an action.
std::string clipOf(PowerSuitAction action);

/// The vehicle that the hero rides after a power-suit pickup. It waits hidden between rides.
class PowerSuit : public display::Container {
public:
    explicit PowerSuit(display::Point position);

    /// The suit's height on line 1, 2 or 3.
    static constexpr double lineY(int line) { return kUpperLineY + kLineSpacing * (line - 1); }

    ShadowCollision shadow;
    /// Changed through changePowerSuitAction() only.
    PowerSuitAction currentAction = PowerSuitAction::Run;
    ClipSet<PowerSuitAction> powersuitArt;
    int HP = 0;

    /// Starts a ride. The suit must stand on the floor, which becomes the hero's line.
    void initialize();
    /// Parks the suit.
    void disposeTemporarily();

    void animation();

    void changePowerSuitAction(PowerSuitAction action);
    void setRun();
    void setDebuff(double damage);

    bool isChangingLine() const { return lineStep_ != 0; }
    void setChangeLineUp() { startLineChange(-1); }
    void setChangeLineDown() { startLineChange(+1); }

    void pauseCurrentAnimation() { powersuitArt[currentAction]->pause(); }
    void playCurrentAnimation() { powersuitArt[currentAction]->play(); }

private:
    static constexpr double kUpperLineY = 140;
    static constexpr double kLineSpacing = 55;

    void startLineChange(int step);
    void animateLineChange();

    /// -1 on the way up, +1 on the way down.
    int lineStep_ = 0;
    double dy = 0;
};

} // namespace game
