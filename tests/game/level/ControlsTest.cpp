/*
 * Presses and holds the controls and measures the hero's jumps, line changes, shooting rhythm and
 * special powers in frames. Costume and level are written to GameDB before the stage starts, buffs
 * are set on the hero afterwards. Shots are timed by their sound, which is why framesToNextShot
 * watches the audio counter.
 */
#include "LevelTest.h"

namespace game {
namespace {

class Playing : public LevelTest {
protected:
    int framesToNextShot() {
        const int shots = audio.timesPlayed("sfx_shotnormal");
        return runUntil([&] { return audio.timesPlayed("sfx_shotnormal") > shots; });
    }

    void runUntilLanded() {
        runUntil([&] { return hero().currentAction == HeroAction::Run; });
    }

    // Starts the stage with a hero at level 7, holds the button until the power sets in and lets
    // go. On return the first frame of the buff has already passed, which the callers' frame
    // counts rely on.
    void useSpecialPower(Costume costume, StageId stage = StageId::Stage_1) {
        GameDB.HERO_ACTIVE = costume;
        GameDB.HERO_LEVEL[heroOf(costume)] = 7;
        startOnBareFloor(stage);
        const int charged = view().controls.btn_action2.countertime_cooldown;
        hold(Control::Special);
        // Part of the charge is there from the start, so that share and the frames waited add up
        // to 3000.
        EXPECT_EQ(charged + runUntil([&] { return hero().buff().has_value(); }), 3000);
        letGo(Control::Special);
    }
};

TEST_F(Playing, AJumpRises68UnitsIn16FramesAndCountsForTheMission) {
    startOnBareFloor();
    int& jumps = mission(MissionKind::Jump);
    push(Control::JumpUp);
    run(16);
    EXPECT_EQ(hero().y, 179);
    // Up from 247 to 179 in 16 frames and down again in 18, so a jump takes 34 in all.
    EXPECT_EQ(runUntil([&] { return hero().currentAction == HeroAction::Run; }), 18);
    EXPECT_EQ(hero().y, 247);
    EXPECT_EQ(jumps, 1);

    push(Control::JumpDown);
    EXPECT_EQ(hero().currentAction, HeroAction::Run);
}

TEST_F(Playing, TheHeroClimbsLineByLineDropsThroughAndFallsOffTheEnd) {
    startOnBareFloor();
    const auto move = [&](Control control) {
        // Rows scroll away with the stage, so both are laid anew before each move. Lines count
        // from the top: 1 at 140, 2 at 195 and 3 on the floor at 247.
        layRow(141);
        layRow(196);
        push(control);
        runUntilLanded();
        return std::pair(hero().y, GameDB.heroCurrentLine);
    };
    EXPECT_EQ(move(Control::JumpUp), std::pair(195.0, 2));
    EXPECT_EQ(move(Control::JumpUp), std::pair(140.0, 1));
    EXPECT_EQ(move(Control::JumpDown), std::pair(195.0, 2));
    EXPECT_EQ(move(Control::JumpDown), std::pair(247.0, 3));
    move(Control::JumpUp);
    // Long enough for the last row to pass, after which the hero drops to the floor without any
    // input.
    run(150);
    EXPECT_EQ(hero().y, 247);
    EXPECT_TRUE(std::ranges::none_of(view().platforms, [](const Platform* tile) { return tile->x < 480; }));
}

TEST_F(Playing, AHeldButtonShootsAtTheCostumesCadence) {
    const struct {
        Costume costume;
        int level;
        bool fury;
        int frames;
    } cases[] = {
        {Costume::Zu_Default, 0, false, 60}, {Costume::Zu_King, 3, false, 55},
        {Costume::Vo_Bear, 0, false, 70},    {Costume::Ka_Police, 10, false, 65},
        {Costume::Ka_Default, 10, true, 30}, {Costume::Zu_Robin, 10, false, 35},
        {Costume::Zu_Robin, 0, true, 20},
    };
    for (const auto& [costume, heroLevel, fury, frames] : cases) {
        GameDB.HERO_ACTIVE = costume;
        GameDB.HERO_LEVEL[heroOf(costume)] = heroLevel;
        startOnBareFloor();
        if (fury) hero().setActiveBuff(Buff::Fury);
        hold(Control::Shoot);
        // The wait for the first shot depends on the moment the button goes down, so only the gap
        // to the second one is measured.
        framesToNextShot();
        EXPECT_EQ(framesToNextShot(), frames) << toText(costume);
        EXPECT_EQ(view().controls.btn_action2.clip->visible, heroLevel >= 5);
        letGo(Control::Shoot);
    }
}

TEST_F(Playing, ACalledAllyShootsWithItsOwnGun) {
    startOnBareFloor();
    hero().setActiveBuff(Buff::CallAlly);
    hold(Control::Shoot);
    framesToNextShot();
    EXPECT_EQ(count(ParticleKind::zuProjectile), 1);
    // The ally may be either of two heroes, so the expected shot is chosen from the one that came.
    EXPECT_EQ(
        count(hero().callally_hero == Ally::ka ? ParticleKind::kaProjectile : ParticleKind::voProjectile), 1);
    EXPECT_EQ(count(ParticleKind::gunExplosion), 2);
}

TEST_F(Playing, ZusRapidShotRepeatsEachShotTwice) {
    useSpecialPower(Costume::Zu_Default);
    push(Control::Shoot);
    EXPECT_EQ(runUntil([&] { return count(ParticleKind::zuProjectile) == 2; }), 5);
    EXPECT_EQ(runUntil([&] { return count(ParticleKind::zuProjectile) == 3; }), 5);
    // The first shot and its two repeats took 1 + 5 + 5 = 11 of the 900 frames. The repeats make
    // no sound of their own.
    EXPECT_EQ(runUntil([&] { return !view().powers.rapidShot(); }), 900 - 11);
    EXPECT_EQ(audio.timesPlayed("sfx_shotnormal"), 1);
}

TEST_F(Playing, VosSteelStomachProtectsFor900Frames) {
    useSpecialPower(Costume::Vo_Default);
    // With the frame in which the power set in, this makes 899. The first Assaulter touches in
    // frame 900 and costs nothing, the second in frame 901 and hurts.
    run(898);
    placeOnHero(ActorKind::Assaulter);
    run();
    EXPECT_EQ(hero().HP, GameDB.HERO_TOTALHP);
    placeOnHero(ActorKind::Assaulter);
    run();
    EXPECT_EQ(hero().HP, GameDB.HERO_TOTALHP - 1);
}

TEST_F(Playing, KasCatArmyCarriesTheStagesChips) {
    useSpecialPower(Costume::Ka_Default, StageId::Stage_3);
    GameDB.TUTORIAL_SPAWNACTOR_LOCKED = false;
    const auto carries = [](const Actor* actor) { return actor->isCoin; };
    runUntil([&] { return std::ranges::any_of(view().actors, carries); }, 40);
    EXPECT_EQ(carrierChips((*std::ranges::find_if(view().actors, carries))->NAME), 3);
}

} // namespace
} // namespace game
