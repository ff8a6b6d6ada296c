/*
 * Drives a power suit through line changes, a breakdown and damage, and checks it together with
 * the hero's state in GameDB. The suit starts out hidden at y 250, and a test has to call
 * initialize before it asks for anything else.
 */
#include "ObjectFixture.h"
#include "game/objects/PowerSuit.h"

namespace game {
namespace {

using testing::ElementsAre;

class PowerSuitTest : public ObjectFixture {
protected:
    void expectMove(void (PowerSuit::*start)(), int line, double y) {
        (suit.*start)();
        // A start that has no effect gives 0 here, because the condition is tested before the
        // first step.
        EXPECT_EQ(stepUntil(suit, [this] { return !suit.isChangingLine(); }), 10);
        EXPECT_EQ(GameDB.heroCurrentLine, line);
        EXPECT_EQ(suit.y, y);
    }

    PowerSuit& suit = make<PowerSuit>(display::Point{105, 250});
};

TEST_F(PowerSuitTest, EveryLineChangeTakesTenStepsAndEndsOnTheLine) {
    suit.initialize();
    expectMove(&PowerSuit::setChangeLineUp, 2, 195);
    expectMove(&PowerSuit::setChangeLineUp, 1, 140);
    expectMove(&PowerSuit::setChangeLineDown, 2, 195);
    expectMove(&PowerSuit::setChangeLineDown, 3, 250);
}

TEST_F(PowerSuitTest, ASuitTakenLowInAJumpDoesNotJamBetweenLines) {
    GameDB.heroCurrentLine = 2;
    suit.initialize();
    expectMove(&PowerSuit::setChangeLineUp, 2, 195);
}

TEST_F(PowerSuitTest, ABrokenSuitParksItselfAndCanBeRiddenAgain) {
    EXPECT_FALSE(suit.visible);
    for (int ride = 0; ride < 2; ++ride) {
        suit.initialize();
        EXPECT_THAT(shown(suit), ElementsAre("powersuit_Run_"));

        // The level asks for the breakdown anew on every frame.
        const int frames = stepUntil(suit, [this] {
            // Asking again must not restart the clip, or it would never reach its end and hide the
            // suit.
            if (suit.visible) suit.changePowerSuitAction(PowerSuitAction::Dead);
            return !suit.visible;
        });
        EXPECT_EQ(frames, suit.powersuitArt[PowerSuitAction::Dead]->numFrames() - 1);
    }
}

TEST_F(PowerSuitTest, AnyDamageEndsTheRideAndTheHero) {
    suit.initialize();
    suit.setDebuff(1);
    EXPECT_THAT(shown(suit), ElementsAre("powersuit_Dead_"));
    EXPECT_FALSE(GameDB.heroAlive);
}

} // namespace
} // namespace game
