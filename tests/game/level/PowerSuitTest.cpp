/*
 * Follows a ride in the power suit from the pickup until the hero is thrown out. boardSuit() drops
 * the pickup on the hero, after which the ride goes through Dash, Drift and Cruise, each with its
 * own length or map speed. The tests wait for a phase or for a change of visibility and check the
 * number of frames that it took.
 */
#include "LevelTest.h"

namespace game {
namespace {

// Adds short ways to the suit and to the phase of its ride.
class Suit : public LevelTest {
protected:
    const PowerSuit& suit() { return view().powersuit; }

    int runUntilPhase(SuitRide::Phase phase) {
        return runUntil([&] { return view().ride.phase == phase; });
    }
};

TEST_F(Suit, DashesDriftsBackCruisesAndThrowsTheHeroOut) {
    GameDB.HERO_LEVEL[HeroId::Zu] = 5;
    startOnBareFloor();
    // Gives the hero a shield so that there is one for the boarding to take away.
    hero().setActiveBuff(Buff::Shield);
    boardSuit();
    hold(Control::Shoot);
    EXPECT_FALSE(hero().visible || hero().isShield() || find("btn_action2"));
    EXPECT_EQ(view().mapspeed, 14);

    EXPECT_EQ(runUntilPhase(SuitRide::Phase::Drift), 44);
    EXPECT_EQ(suit().x, 105 + 253);
    EXPECT_NEAR(runUntilPhase(SuitRide::Phase::Cruise), 184, 1);
    EXPECT_EQ(view().mapspeed, 6.5);
    // Shoot has been held since the boarding, yet only one attack may have sounded by now.
    EXPECT_EQ(audio.timesPlayed("sfx_powersuitattack"), 1);

    runUntil([&] { return hero().visible; });
    EXPECT_EQ(hero().currentAction, HeroAction::Jump);
    EXPECT_EQ(runUntil([&] { return !suit().visible; }), 15);
    EXPECT_EQ(view().mapspeed, 4);
    EXPECT_TRUE(find("btn_action2"));
}

TEST_F(Suit, LastsASecondLongerForEachLevel) {
    // Each level adds 60 frames: 780 + 4 * 60 = 1020.
    for (const auto& [powerUpLevel, frames] : {std::pair(0, 780), std::pair(4, 1020)}) {
        GameDB.POWERUP_LEVEL[PowerUp::PowerSuit] = powerUpLevel;
        startOnBareFloor();
        boardSuit();
        EXPECT_EQ(runUntil([&] { return suit().currentAction == PowerSuitAction::Dead; }), frames);
    }
}

TEST_F(Suit, ChangesLinesEvenWhenTakenLowInAJump) {
    startOnBareFloor();
    push(Control::JumpUp);
    run();
    ASSERT_EQ(GameDB.heroCurrentLine, 2);
    boardSuit();

    const std::pair<Control, double> moves[] = {{Control::JumpUp, 195},   {Control::JumpUp, 140},
                                                {Control::JumpUp, 140},   {Control::JumpDown, 195},
                                                {Control::JumpDown, 250}, {Control::JumpDown, 250}};
    for (const auto& [control, y] : moves) {
        push(control);
        run(10);
        EXPECT_EQ(suit().y, y);
    }
}

TEST_F(Suit, ItsBeamKnocksOutTheWholeLineWithoutACombo) {
    startOnBareFloor(StageId::Stage_3);
    boardSuit();
    runUntilPhase(SuitRide::Phase::Cruise);
    push(Control::Shoot);
    const Actor& near = place(ActorKind::Guardian, 350, 246);
    const Actor& far = place(ActorKind::Guardian, 450, 246);
    const Actor& above = place(ActorKind::Guardian, 450, 193.5);

    // Both guards on the line must fall in the same frame, although they stand 100 units apart.
    EXPECT_EQ(runUntil([&] { return near.dying; }), 11);
    EXPECT_TRUE(far.dying);
    EXPECT_FALSE(above.dying);
    EXPECT_EQ(view().combo.combohit, 0);
}

TEST_F(Suit, AHeroWhoJumpsOutIntoPoisonStaysGone) {
    startOnBareFloor(StageId::Stage_2);
    boardSuit();
    runUntil([&] { return hero().visible; });
    placeOnHero(ActorKind::PoisonTrap);
    run(5);
    EXPECT_FALSE(GameDB.heroAlive || hero().visible);
}

} // namespace
} // namespace game
