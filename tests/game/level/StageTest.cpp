/*
 * Runs whole stages and checks the course of the countdown, the counting of metres, score and
 * chips, the drawing order, the scrolling scenery and the clean-up on leaving. Most tests start on
 * a bare floor and use run(), which clears the terrain away so that nothing disturbs the numbers;
 * those about real play use step() and leave it in place. Speeds and positions are checked frame
 * by frame, at the usual 4 units a frame. Several tests repeat their checks for every stage,
 * starting a new escape for each.
 */
#include "LevelTest.h"
#include "game/database/NameListDB.h"
#include "game/objects/LevelAssets.h"
#include "game/scenes/level/StagePictures.h"

namespace game {
namespace {

using Stage = LevelTest;

TEST_F(Stage, CountsDownBeforeAnythingIsCountedOrControlled) {
    startEscape();
    EXPECT_TRUE(audio.playing("bgm_level"));
    // Held from here to the end of the test; the missing jump sound below shows that it had no
    // effect.
    hold(Control::JumpUp);

    // The frame that ends the loading has shown the box; it takes 28 more to rise from y 300.
    EXPECT_EQ(runUntil([&] { return find("start_3"); }), 28);
    EXPECT_EQ(find("boxstart")->y, 80);
    for (const char* next : {"start_2", "start_1", "start_go"}) {
        // The hero must not start moving before the count is through, so his clip is checked ahead
        // of each picture.
        EXPECT_EQ(hero().heroArt[HeroAction::Start]->currentFrame(), 0);
        runUntil([&] { return find(next); });
    }
    runUntil(GameState::Start);
    EXPECT_EQ(view().hud.meter_current + view().hud.score_current, 0);
    EXPECT_TRUE(view().platforms.empty());

    EXPECT_EQ(runUntil([&] { return !find("boxstart"); }), 23);
    EXPECT_EQ(hero().currentAction, HeroAction::Run);
    EXPECT_EQ(hero().y, 247);
    EXPECT_EQ(audio.timesPlayed("sfx_jump"), 0);
}

TEST_F(Stage, TurnsDistanceIntoMetresAndScore) {
    startOnBareFloor();
    int& metres = mission(MissionKind::RunMetres);
    int score = scoreEarned();
    run(450);
    // The score does not follow the metres: 450 frames give 40 metres but 45 points, one for every
    // 10 frames. The booster makes it three, so 100 frames give 30.
    EXPECT_EQ(metres, 40);
    EXPECT_EQ(GameDB.CURRENTDISTANCESTAGE, 40);
    EXPECT_EQ(scoreEarned() - score, 45);

    hero().setActiveBuff(Buff::ScoreBooster);
    score = scoreEarned();
    run(100);
    EXPECT_EQ(scoreEarned() - score, 30);
}

TEST_F(Stage, RollsChipsInByFivesThreesAndOnes) {
    startOnBareFloor();
    int& collected = mission(MissionKind::CollectChips);
    for (const int chips : {4, 4, 2}) dropOnHero(coinKind(chips));

    std::vector<int> shown;
    for (int i = 0; i < 5; ++i) {
        // The step depends on what is left to roll in. With 10 left it is 5, with 5 left only 3,
        // and the last two come singly: 5, 8, 9, 10. The fifth reading shows that it stops there.
        run(2);
        shown.push_back(view().hud.coin_current);
    }
    EXPECT_THAT(shown, testing::ElementsAre(5, 8, 9, 10, 10));
    EXPECT_EQ(collected, 10);
    EXPECT_TRUE(showsText("10"));
}

TEST_F(Stage, PaysTheRobberAChipASecond) {
    GameDB.HERO_ACTIVE = Costume::Ka_Robber;
    startOnBareFloor();
    // 600 frames at 60 for each chip make 10.
    run(600);
    EXPECT_EQ(chipsEarned(), 10);
}

TEST_F(Stage, ShowsHealthInHalfHearts) {
    GameDB.HERO_ACTIVE = Costume::Vo_Gorilla;
    GameDB.HERO_LEVEL[HeroId::Vo] = 1;
    startEscape();
    ASSERT_EQ(hero().HP, 5);
    const auto shown = [&](std::string_view name) {
        return std::ranges::count_if(all<display::Image>(), [&](const display::Image* image) {
            return image->showing() && image->texture()->name == name;
        });
    };
    // A full heart lies over a half one and both are showing. Five half hearts are thus three
    // hearts with a half, two of which also have the full picture.
    EXPECT_EQ(shown("hearthalf"), 3);
    EXPECT_EQ(shown("heartfull"), 2);
}

TEST_F(Stage, StacksCoinsActorsHeroAndShots) {
    startOnBareFloor(StageId::Stage_4);
    // The objects are created in another order than they must be drawn in: the shot comes first
    // and the coin last, yet the coin belongs at the back and the shot in front.
    level().createParticle(ParticleKind::zuProjectile, 150, 100, 1);
    const Actor& front = place(ActorKind::Warden, 400, 241);
    const Actor& behind = place(ActorKind::MineTrap, 300, 245.5);
    level().createParticle(ParticleKind::coin_1, 300, 122);
    // The coin was added after the shot, which makes the shot the last but one.
    const Particle* shot = view().particles.rbegin()[1];
    const Particle* coin = view().particles.back();
    run();

    const std::vector<const display::DisplayObject*> expected{
        find<StagePictures>(), coin, &behind, &hero(), &front, shot, &view().hud, &view().controls};
    std::vector<display::DisplayObject*> drawn = level().children();
    // The level has other children as well; without them, only the order of the expected ones is
    // compared.
    std::erase_if(drawn, [&](auto* child) { return std::ranges::count(expected, child) == 0; });
    EXPECT_THAT(drawn, testing::ElementsAreArray(expected));
}

TEST_F(Stage, ShowsAnObjectFromX550On) {
    startOnBareFloor();
    // At 4 units a frame the trap stands at 554 after one frame and at 550 after two.
    const Actor& trap = place(ActorKind::NeedleTrap, 558, 138);
    run();
    EXPECT_FALSE(trap.visible);
    run();
    EXPECT_TRUE(trap.visible);
}

TEST_F(Stage, ScrollsEachLayerAtItsOwnSpeed) {
    startOnBareFloor(StageId::Stage_5);
    const std::pair<const char*, double> layers[] = {
        {"bg5_layer1", 4}, {"bg5_layer2_decorB", 4.0 / 8}, {"bg5_layer3", 4.0 / 12}, {"bg5_layer4", 4.0 / 3}};
    for (const auto& [name, speed] : layers) {
        const display::Image& picture = *find(name);
        const double before = picture.x;
        // Each layer is measured over a frame of its own, with its position taken just before.
        run();
        EXPECT_NEAR(before - picture.x, speed, 1e-9) << name;
    }
}

TEST_F(Stage, EveryFullWidthPictureMovesByTheSameStepInEveryFrameWrapsIncluded) {
    // Its art repeats after a screen, so a strip that wraps back by that much looks as if it had gone on.
    constexpr double kRepeat = 450;
    for (const StageId stage : kAll<StageId>) {
        startOnBareFloor(stage);
        MapSpeed speeds;
        // Works out the expected speed of each layer from the map speed at the start. The
        // assertion in the loop makes sure that this basis still holds.
        speeds.set(stage, view().mapspeed);
        struct Strip {
            display::Image* image;
            int layer;
            int wraps = 0;
        };
        std::vector<Strip> strips;
        // The list is gathered anew for each stage, as the pictures belong to the level that was
        // just started.
        for (const StagePictureFacts& facts : picturesOf(stage)) {
            if (!facts.isStrip()) continue;
            display::Image* image = find(NameListDB::stagePicture(stage, facts.name));
            // The far ones take minutes to come round, so they start just short of it, between two steps.
            if (facts.layer > 1) image->x = -kRepeat + 2.5 * speeds.layer(facts.layer);
            strips.push_back({image, facts.layer});
        }
        // Standing scenery would move by equal steps too, so a speed of zero must not pass.
        ASSERT_GT(speeds.layer1, 0);
        for (int frame = 0; frame < 250; ++frame) {
            std::vector<double> before;
            for (const Strip& strip : strips) before.push_back(strip.image->x);
            run();
            ASSERT_EQ(view().mapspeed, speeds.layer1) << "the map changed its speed";
            for (std::size_t i = 0; i < strips.size(); ++i) {
                Strip& strip = strips[i];
                const double step = speeds.layer(strip.layer);
                double moved = before[i] - strip.image->x;
                // A strip that wraps jumps to the right. From -448 a step of 4 leads to -452 and
                // so to -2: the difference is -446, and adding 450 gives back the 4.
                if (moved < 0) {
                    moved += kRepeat;
                    ++strip.wraps;
                }
                ASSERT_NEAR(moved, step, 1e-9)
                    << numberOf(stage) << ", layer " << strip.layer << ", frame " << frame;
                // Wherever it stands, it covers the screen.
                ASSERT_GT(strip.image->x, -kRepeat);
                ASSERT_LE(strip.image->x, 0);
            }
        }
        // The first layer covers 1000 units in 250 frames and so passes 450 at least twice. A far
        // strip started 2.5 steps short of the end and wraps on its third step.
        for (const Strip& strip : strips) EXPECT_GE(strip.wraps, strip.layer == 1 ? 2 : 1) << numberOf(stage);
    }
}

TEST_F(Stage, HidesOnlyTheDriftingPicturesWhileTheyAreOutOfView) {
    struct Case {
        StageId stage;
        const char* picture;
        bool culled;
    };
    const Case cases[] = {
        {StageId::Stage_1, "bg1_layer2_octopus", true},
        {StageId::Stage_1, "bg1_layer2_shark", true},
        {StageId::Stage_3, "bg3_layer3_decorE", false},
        {StageId::Stage_5, "bg5_layer2_decorE", true},
    };
    for (const auto& [stage, name, culled] : cases) {
        // Nothing is hidden before the countdown ends.
        startEscape(stage);
        display::Image* picture = find(name);
        ASSERT_TRUE(picture) << name;
        finishCountdown();
        run();
        // A picture that is not culled must be visible wherever it stands; a culled one only up to
        // x 500.
        EXPECT_EQ(picture->visible, !culled || picture->x <= 500) << name << " at " << picture->x;
    }

    startEscape();
    display::Image& fish = *find("bg1_layer2_fish1");
    finishCountdown();
    // Tries the border itself, then just beyond it, and then goes back to show that a hidden
    // picture returns.
    for (const double x : {500.0, 500.5, 499.0}) {
        // It drifts a quarter of a unit a frame.
        fish.x = x + 0.25;
        run();
        EXPECT_EQ(fish.visible, x <= 500) << x;
    }
}

TEST_F(Stage, EachOneHasTheArtOfEveryKindThatItsScenariosSend) {
    using enum ActorKind;
    // One kind stands for each column, in the order of Spawned; a new entry there needs its kind
    // at the same place here.
    constexpr EnumArray<Spawned, ActorKind> kinds{
        {Scientist2, Assaulter, Berserker, Crusher, Thrower, Guardian, SWAT, Warden, Droper}};
    for (const StageId stage : kAll<StageId>) {
        startEscape(stage);
        const ScenarioTable& table = scenarioTable(stage);
        for (std::size_t i = 0; i < table.columns.size(); ++i) {
            const auto sends = [i](const ScenarioVariant& variant) { return variant.limits[i].max > 0; };
            // A stage needs no art for a column whose maximum is 0 in all of its variants.
            if (std::ranges::none_of(table.variants, sends)) continue;
            EXPECT_NO_THROW(place(kinds[table.columns[i]], 600, 242)) << numberOf(stage) << ", column " << i;
        }
    }
}

TEST_F(Stage, EachOnePlaysAtHighRiskWithoutPilingUp) {
    // With the last stage cleared, each switch of scenario ends in high risk. God mode keeps the
    // hero alive through it.
    GameDB.GODMODE = GameDB.STAGE_5_CLEARED = true;
    for (const StageId stage : kAll<StageId>) {
        // Gives each stage a different costume: index 0 takes number 1, index 4 takes number 9.
        GameDB.HERO_ACTIVE = kAll<Costume>[indexOf(stage) * 2 + 1];
        startEscape(stage);
        finishCountdown();
        hold(Control::Shoot);
        hold(Control::JumpUp);
        std::size_t mostActors = 0;
        for (int frame = 0; frame < 3300; ++frame) {
            step();
            mostActors = std::max(mostActors, view().actors.size());
            // Objects that are never removed would add up over the 3300 frames and break this
            // bound.
            ASSERT_LT(level().numChildren(), 300u) << "stage " << numberOf(stage);
        }
        // Shows that there was enough going on for the bound to mean something.
        EXPECT_GE(mostActors, 5u);
        letGo(Control::Shoot);
        letGo(Control::JumpUp);
    }
}

TEST_F(Stage, CanBeLeftFromEveryStateWithoutATrace) {
    enter(SceneId::Level);
    level().changeScene(SceneId::Credits);
    step();
    // The counts to return to are taken in the credits after one visit to the level, so what a
    // first visit sets up for good is already included.
    const std::size_t clockCalls = stage().clock().size();
    const std::size_t frameHandlers = stage().frameHandlerCount();
    const auto open = [&](SceneId id) {
        stage().root().children().front()->dispatchEvent(NavigationEvent(id));
    };

    // Each entry takes a freshly started escape into one state: opening the level again, the
    // countdown, play, pause, the suit, a dying hero, and both endings.
    const std::function<void()> states[] = {
        [&] { open(SceneId::Level), step(2); },
        [&] { run(50); },
        [&] { finishCountdown(), hold(Control::Shoot), step(200); },
        [&] { finishCountdown(), pause(); },
        [&] { finishCountdown(), boardSuit(), run(30); },
        [&] { finishCountdown(), die(), run(200); },
        [&] { finishCountdown(), die(), runUntil(GameState::Over); },
        [&] { finishCountdown(), bringOnTeleporter(), runUntil(GameState::End); },
    };
    for (const auto& reach : states) {
        open(SceneId::Level);
        startEscape(StageId::Stage_5);
        reach();
        open(SceneId::Credits);
        // Gives delayed calls left over from the level time to fire before the counts are
        // compared.
        step(200);
        EXPECT_EQ(stage().clock().size(), clockCalls);
        EXPECT_EQ(stage().frameHandlerCount(), frameHandlers);
        // The level's art must be released as well, whichever state it was left from.
        for (auto* assets :
             {&assets_level_hero, &assets_level_actor, &assets_level_ui, &assets_level_background}) {
            EXPECT_TRUE(assets->empty());
        }
    }
}

} // namespace
} // namespace game
