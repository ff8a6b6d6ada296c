/*
 * Checks the hero's clips, jumps, hits, deaths, buffs and allies, frame by frame. Most tests take
 * a hero from running(), set off one action and step until a flag or the action changes, so the
 * number of steps is the duration under test. shown() lists the visible art, which proves that
 * icons, ally and smoke come and go with the state. GameDB.heroAlive and GODMODE are shared with
 * the hero, so tests set them before they matter.
 */
#include <set>

#include "ObjectFixture.h"
#include "game/objects/Hero.h"

namespace game {
namespace {

using testing::ElementsAre;

class HeroTest : public ObjectFixture {
protected:
    using enum HeroAction;

    Hero& running(Costume costume = Costume::Zu_King) {
        Hero& hero = make<Hero>(costume, display::Point{100, 247});
        hero.setRun();
        return hero;
    }

    /// The steps, counted from 1, after which the hero is transparent.
    std::vector<int> transparentSteps(Hero& hero, int frames) {
        std::vector<int> steps;
        for (int i = 1; i <= frames; ++i) {
            step(hero);
            if (hero.alpha == 0) steps.push_back(i);
        }
        return steps;
    }
};

TEST_F(HeroTest, EveryCostumeWaitsForItsStartAndThenRuns) {
    for (const Costume costume : kAll<Costume>) {
        SCOPED_TRACE(toText(costume));
        // Cleared first, so that the next check proves a new hero sets it.
        GameDB.heroAlive = false;
        Hero& hero = make<Hero>(costume, display::Point{100, 246});
        EXPECT_TRUE(GameDB.heroAlive);
        EXPECT_EQ(hero.HP, 6);
        // Without setHeroStart the hero must stay on the first frame, however long it waits.
        step(hero, 200);
        EXPECT_EQ(hero.heroArt[Start]->currentFrame(), 0);

        hero.setHeroStart();
        EXPECT_EQ(stepUntil(hero, [&] { return hero.currentAction == Run; }),
                  hero.heroArt[Start]->numFrames() - 1);
        EXPECT_THAT(shown(hero), ElementsAre(testing::EndsWith("_Run_")));
        EXPECT_EQ(hero.y, 246);
        hero.dispose();
    }
    EXPECT_EQ(stage.clock().size(), 0U);
}

TEST_F(HeroTest, TheArtEndsAtTheOriginButForTheStartClip) {
    const Hero& hero = running();
    const display::Rect run = hero.heroArt[Run]->bounds();
    const display::Rect start = hero.heroArt[Start]->bounds();
    EXPECT_EQ(run.width, hero.heroArt[Run]->texture()->size.width / 2);
    // The right bottom corner of the art is the hero's position, and the start clip is off by 3
    // and 1.
    EXPECT_EQ((display::Point{run.right(), run.bottom()}), display::Point{});
    EXPECT_EQ((display::Point{start.right(), start.bottom()}), (display::Point{-3, -1}));
}

TEST_F(HeroTest, AJumpRises68UnitsIn16FramesAndThenFallsUnchecked) {
    Hero& hero = running();
    hero.setJump();
    step(hero);
    EXPECT_EQ(hero.y, 239);
    EXPECT_EQ(stepUntil(hero, [&] { return hero.currentAction == Land; }), 15);
    // The rise is 247 - 179 = 68 units in 1 + 15 steps.
    EXPECT_EQ(hero.y, 179);
    step(hero, 21);
    // The fall covers 21 x 5 = 105 units and passes the starting height of 247, as the hero does
    // not look for ground by itself.
    EXPECT_EQ(hero.y, 179 + 105);
    EXPECT_EQ(hero.heroArt[Land]->currentFrame(), 0);
}

TEST_F(HeroTest, ADropIgnoresPlatformsForTenFrames) {
    Hero& hero = running();
    hero.setJumpDown();
    EXPECT_EQ(hero.currentAction, Land);
    EXPECT_EQ(stepUntil(hero, [&] { return !hero.isIgnorePlatform; }), 10);
    EXPECT_EQ(hero.y, 247 + 22.5);
}

TEST_F(HeroTest, AHitMakesARunnerFlinchAndBlinkForThirtyFrames) {
    Hero& hero = running();
    hero.setDebuff(1.5);
    // HP stays whole, so 1.5 damage takes 6 down to 4.
    EXPECT_EQ(hero.HP, 4);
    EXPECT_EQ(audio.timesPlayed("sfx_gothit"), 1);
    // The hero is visible and transparent for about five steps in turn. The last stretch is cut
    // short, so that it is opaque again when the blinking ends at step 30.
    EXPECT_THAT(transparentSteps(hero, 29), ElementsAre(5, 6, 7, 8, 9, 15, 16, 17, 18, 19, 25, 26, 27, 28));
    EXPECT_EQ(hero.currentAction, Flinch);
    step(hero);
    EXPECT_FALSE(hero.isBlinking);
    EXPECT_EQ(hero.currentAction, Run);

    hero.setJump();
    hero.setDebuff(1);
    EXPECT_EQ(hero.currentAction, Jump);
    // A hit in the air does not interrupt the jump, which goes on to Land while the hero blinks.
    EXPECT_EQ(stepUntil(hero, [&] { return !hero.isBlinking; }), 30);
    EXPECT_EQ(hero.currentAction, Land);
}

TEST_F(HeroTest, TheThreeDeathsDifferInActionBuffAndVisibility) {
    const struct {
        void (*kill)(Hero&);
        HeroAction action;
        bool keepsBuff;
        bool visible;
    } deaths[] = {
        {[](Hero& hero) { hero.setDebuff(99999); }, DeadNormal, false, true},
        {[](Hero& hero) { hero.setElectrocuted(6); }, DeadElectrified, true, true},
        {[](Hero& hero) { hero.setDeadPoison(); }, Jump, false, false},
    };
    for (const auto& death : deaths) {
        Hero& hero = running();
        hero.setActiveBuff(Buff::Polymorph);
        hero.setJump();
        // In god mode each kind of death must leave HP, life and visibility as they are.
        GameDB.GODMODE = true;
        death.kill(hero);
        EXPECT_EQ(hero.HP, 6);
        EXPECT_TRUE(GameDB.heroAlive && hero.visible);

        GameDB.GODMODE = false;
        // Set again, so that the buff is surely running when the real death decides whether to
        // keep it.
        hero.setActiveBuff(Buff::Polymorph);
        death.kill(hero);
        EXPECT_EQ(hero.HP, 0);
        EXPECT_FALSE(GameDB.heroAlive);
        EXPECT_EQ(hero.currentAction, death.action);
        EXPECT_EQ(hero.isPolymorph(), death.keepsBuff);
        EXPECT_EQ(hero.visible, death.visible);
        step(hero);
        EXPECT_EQ(hero.y, 247) << "the rise ends at once";
    }
    // Three deaths are tried twice each, so the sound also plays for the hits that god mode
    // cancels.
    EXPECT_EQ(audio.timesPlayed("sfx_gothit"), 6);
}

TEST_F(HeroTest, AReviveEndsTheWholeBuffAndFlickersFor300Frames) {
    Hero& hero = running();
    hero.setActiveBuff(Buff::CallAlly);
    // Electrocution keeps the buff, so it is the revive that has to remove the ally.
    hero.setElectrocuted(100);
    hero.setRevive();
    EXPECT_EQ(hero.HP, 6);
    EXPECT_TRUE(GameDB.heroAlive);
    EXPECT_EQ(hero.callally_hero, Ally::none);
    EXPECT_THAT(shown(hero), ElementsAre("zuKing_Run_", "callallysmoke_"));

    const std::vector<int> transparent = transparentSteps(hero, 299);
    // Ten steps transparent and ten visible take turns: 10 to 19, 30 to 39 and so on up to 290 to
    // 299, which makes 15 x 10 = 150.
    ASSERT_EQ(transparent.size(), 150U);
    EXPECT_EQ(transparent[0], 10);
    EXPECT_EQ(transparent[10], 30);
    EXPECT_TRUE(hero.isInvulnerable);
    step(hero);
    EXPECT_FALSE(hero.isInvulnerable);
    EXPECT_EQ(hero.alpha, 1);
}

TEST_F(HeroTest, EachBuffShowsItsIconsForItsOwnTime) {
    // Each power-up gets a different level, so a buff that read the level of another would last
    // the wrong time. A level adds 60 frames: 660 + 1 x 60 for the shield.
    for (const PowerUp powerUp : kAll<PowerUp>) GameDB.POWERUP_LEVEL[powerUp] = numberOf(powerUp);
    const struct {
        Buff buff;
        int frames;
        std::vector<std::string> icons;
    } cases[] = {
        {Buff::Shield, 660 + 60, {"icon_buffshield_"}},
        {Buff::Fury, 660 + 120, {"icon_bufffury_"}},
        {Buff::Magnet, 660 + 180, {"icon_buffmagnet_"}},
        {Buff::Polymorph, 660 + 360, {"icon_buffpolymorph_"}},
        {Buff::ScoreBooster, 780 + 420, {"icon_buffscorebooster_"}},
        {Buff::ArmyOfCat, 900, {"icon_buffarmyofcat_"}},
        {Buff::RapidShot, 900, {"icon_buffrapidshot_"}},
        {Buff::SteelStomach, 900, {"icon_buffshield_", "icon_buffsteelstomach_"}},
    };
    Hero& hero = running();
    // A copy of the row, because icons gets the hero's own clip put in front.
    for (auto [buff, frames, icons] : cases) {
        SCOPED_TRACE(icons.back());
        // Fury runs first, to show that a new buff replaces the icons and the time of the old one.
        hero.setActiveBuff(Buff::Fury);
        hero.setActiveBuff(buff);
        icons.insert(icons.begin(), "zuKing_Run_");
        EXPECT_EQ(shown(hero), icons);
        // SteelStomach shows the shield icon too, but does not count as a shield.
        EXPECT_EQ(hero.isShield(), buff == Buff::Shield);
        EXPECT_EQ(stepUntil(hero, [&] { return !hero.buff(); }), frames);
        EXPECT_THAT(shown(hero), ElementsAre("zuKing_Run_"));
    }
}

TEST_F(HeroTest, TheAllyIsOneOfTheOtherTwoHeroes) {
    const std::pair<Costume, std::set<Ally>> cases[] = {
        {Costume::Zu_Robin, {Ally::vo, Ally::ka}},
        {Costume::Vo_Bear, {Ally::zu, Ally::ka}},
        {Costume::Ka_Default, {Ally::zu, Ally::vo}},
    };
    for (const auto& [costume, expected] : cases) {
        Hero& hero = running(costume);
        std::set<Ally> called;
        // Thirty calls make it all but certain that both possible allies turn up.
        for (int i = 0; i < 30; ++i) {
            hero.setActiveBuff(Buff::CallAlly);
            called.insert(hero.callally_hero);
            ASSERT_EQ(shown(hero).size(), 3U) << "the hero, one ally and the smoke";
        }
        EXPECT_EQ(called, expected);
    }
}

TEST_F(HeroTest, TheAllyComesAndGoesInSmokeAndCopiesEveryAction) {
    GameDB.POWERUP_LEVEL[PowerUp::CallAlly] = 1;
    Hero& hero = running();
    hero.setJump();
    hero.setActiveBuff(Buff::CallAlly);
    const std::string ally = hero.callally_hero == Ally::vo ? "voDefault" : "kaDefault";
    EXPECT_THAT(shown(hero), ElementsAre("zuKing_Jump_", ally + "_Jump_", "callallysmoke_"));

    hero.setRun();
    // At level 1 the ally stays 660 + 60 = 720 frames: it is still there after 719, and one step
    // later just smoke is left.
    step(hero, 719);
    EXPECT_THAT(shown(hero), ElementsAre("zuKing_Run_", ally + "_Run_"));
    step(hero);
    EXPECT_THAT(shown(hero), ElementsAre("zuKing_Run_", "callallysmoke_"));
}

TEST_F(HeroTest, APauseAndThePowerSuitHoldTheClipWhereItIs) {
    Hero& hero = running();
    step(hero, 3);
    hero.pauseCurrentAnimation();
    step(hero, 2);
    hero.playCurrentAnimation();
    // Setting the action that already runs must not restart its clip: 3 steps before the pause and
    // 1 after it give frame 4.
    hero.setRun();
    step(hero);
    EXPECT_EQ(hero.heroArt[Run]->currentFrame(), 4);

    hero.setHeroPowerSuitMode(true);
    stage.advance();
    hero.setHeroPowerSuitMode(false);
    EXPECT_EQ(hero.heroArt[Run]->currentFrame(), 4);
    // Leaving the suit mode clears its flag but does not show the hero again.
    EXPECT_FALSE(hero.visible || hero.isInPowerSuit);
}

} // namespace
} // namespace game
