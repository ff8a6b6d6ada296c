/*
 * Checks how the guards, traps, scientists and coin carriers look, move, attack and die. All of
 * them are one Actor class told apart by ActorKind, so many tests run through a table with one row
 * per kind. A test spawns an actor, steps it frame by frame and reads its public state; stepUntil
 * returns the number of steps taken, which is how durations are measured. Random waits and
 * placements are collected in sets or held against a range. GameDB is shared, and its upgrades and
 * heroAlive change how actors behave.
 */
#include <map>
#include <set>

#include "ObjectFixture.h"
#include "game/objects/Actor.h"

namespace game {
namespace {

using enum ActorKind;
using testing::ElementsAre;

class ActorTest : public ObjectFixture {
protected:
    using enum ActorAction;

    Actor& spawn(ActorKind kind, double x = 300) { return make<Actor>(kind, display::Point{x, 200}); }
};

TEST_F(ActorTest, EachKindStartsWithItsArtAndTakesItsOwnUpgrades) {
    // The amounts have different sizes so that a sum shows which of them went in. Guardian has 5
    // hp of its own, so 105 means the permanent upgrade alone and 1105 means both.
    GameDB.ACTOR_UPGRADEHP = GameDB.ACTOR_UPGRADEPOWER = 100;
    GameDB.ACTOR_UPGRADEHP_TEMPORARILY = GameDB.ACTOR_UPGRADEPOWER_TEMPORARILY = 1000;
    EXPECT_EQ(spawn(Guardian).hp, 105) << "the temporary values need a running news event";

    GameDB.GLOBALBUFF_INEFFECT = true;
    const struct {
        ActorKind kind;
        const char* clip;
        int hp, power, score;
        bool canbehit;
    } cases[] = {
        {Assaulter, "assaulter_Run_", 1101, 1101, 10, true},
        {Berserker, "berserker_Run_", 1104, 1102, 25, true},
        {Crusher, "crusher_Run_", 1106, 1103, 30, true},
        {Droper, "droper_Run_", 1108, 101099, 25, true},
        {Guardian, "guardian_Idle_", 1105, 1102, 20, true},
        {Thrower, "thrower_Idle_", 1101, 1101, 15, true},
        {SWAT, "swat_Idle_", 1110, 1103, 40, true},
        {PatrolBot, "patrolbot_Run_", 1116, 1102, 40, true},
        {Warden, "warden_Idle_", 114, 103, 40, true},
        {NeedleTrap, "needletrap_Idle_", 1001, 1001, 0, false},
        {ElectricTrap, "electrictrap_Idle_", 1, 100, 0, false},
        {PoisonTrap, "poisontrap_Empty_", 1, 100, 0, false},
        {MineTrap, "minetrap_Idle_", 1, 102, 1, true},
        {Scientist, "scientist_Idle_", 1, 0, 5, true},
        {Scientist2, "scientist2_Idle_", 1, 0, 5, true},
        {catarmy1_Coin4, "catarmy1_Coin4_", 1, 0, 0, false},
        {catarmy4_Coin2, "catarmy4_Coin2_", 1, 0, 0, false},
    };
    for (const auto& [kind, clip, hp, power, score, canbehit] : cases) {
        const Actor& actor = spawn(kind);
        EXPECT_THAT(shown(actor), ElementsAre(clip));
        EXPECT_EQ(std::tie(actor.hp, actor.power, actor.scoregained, actor.canbehit),
                  std::tie(hp, power, score, canbehit))
            << clip;
    }
}

TEST_F(ActorTest, TheDepthBandGoesWithAJitterThatTheShadowShares) {
    using Placements = std::set<std::pair<int, double>>;
    const std::map<ActorKind, Placements> cases{
        {Scientist, {{1, 197}, {2, 198}, {3, 201}, {4, 202}, {5, 200}}},
        {Droper, {{2, 197}, {2, 198}, {2, 201}, {2, 202}, {2, 200}}},
        {Warden, {{3, 201}}},
        {SWAT, {{3, 201}}},
        {MineTrap, {{2, 200}}},
        {PoisonTrap, {{0, 200}}},
    };
    for (const auto& [kind, expected] : cases) {
        Placements seen;
        // Enough spawns to meet every placement: if five were equally likely, sixty draws would
        // miss one about 8 times in a million.
        for (int i = 0; i < 60; ++i) {
            const Actor& actor = spawn(kind);
            seen.emplace(actor.line, actor.y);
            ASSERT_EQ(actor.shadow.y, actor.y);
        }
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(ActorTest, EveryKindThatCanBeHitIsKnockedOutOnceAndLeavesAfterItsClip) {
    GameDB.MISSION[Risk::Lowrisk].TYPE = MissionType{Risk::Lowrisk, MissionKind::KnockOutGuards};
    GameDB.MISSION[Risk::Highrisk].TYPE = MissionType{Risk::Highrisk, MissionKind::Jump};
    for (const ActorKind kind : kAll<ActorKind>) {
        SCOPED_TRACE(indexOf(kind));
        Actor& actor = spawn(kind);
        if (actor.canbehit) {
            // Leaves 1 hp. For kinds that start with 1 hp this is a hit of 0, which must not kill.
            actor.setDebuff(actor.hp - 1);
            EXPECT_FALSE(actor.dying);
            actor.setDebuff(1);
            EXPECT_TRUE(actor.dying && actor.isGivingScore);
            // A hit on a dying actor must not count again, or the totals below would be too high.
            actor.setDebuff(1);
            EXPECT_EQ(stepUntil(actor, [&] { return actor.readyToDispose; }),
                      actor.actorArt[Dead]->numFrames() - 2);
            EXPECT_EQ(actor.x, 300);
        }
        actor.dispose();
    }
    // Nine guards, the mine and two scientists make 12 knockouts; without the scientists the
    // mission gets 10.
    EXPECT_EQ(GameDB.KILLCOUNTCURRENTSTAGE, 12);
    EXPECT_EQ(GameDB.MISSION[Risk::Lowrisk].PROGRESS, 10) << "scientists do not count";
    EXPECT_EQ(GameDB.MISSION[Risk::Highrisk].PROGRESS, 0);
    // Twelve kinds take three hits each, so even the hit of 0 and the one after death are heard.
    EXPECT_EQ(audio.timesPlayed("sfx_explosion"), 36);
    // Disposed actors must leave nothing behind on the clock.
    EXPECT_EQ(stage.clock().size(), 0U);
}

TEST_F(ActorTest, RunnersAndHoveringCarriersMoveByThemselves) {
    // The distances cover ten steps, so -16 means 1.6 units to the left per step. The rise is
    // subtracted because y grows downwards.
    const struct {
        ActorKind kind;
        double dx;
        double rise;
    } cases[] = {{Assaulter, -16, 0}, {Berserker, -25, 0},     {Crusher, -10, 0},
                 {Guardian, 0, 0},    {catarmy2_Coin1, -2, 2}, {catarmy3_Coin1, 0, 0}};
    for (const auto& [kind, dx, rise] : cases) {
        Actor& actor = spawn(kind);
        const double y = actor.y;
        step(actor, 10);
        EXPECT_NEAR(actor.x, 300 + dx, 1e-9);
        EXPECT_NEAR(actor.y, y - rise, 1e-9);
        // Changing the action halfway must not disturb the hover, which is back at its starting
        // height after twenty steps.
        if (actor.isCoin) actor.changeActorAction(Idle);
        step(actor, 10);
        EXPECT_NEAR(actor.y, y, 1e-9);
    }
}

TEST_F(ActorTest, AnAttackReleasesOneShotAndOnlyGunsReload) {
    const struct {
        ActorKind kind;
        int release;
        int reload;
        ActorAction after;
    } cases[] = {{Thrower, 13, 0, Idle}, {Warden, 10, 0, Idle}, {SWAT, 4, 60, Idle}, {PatrolBot, 8, 30, Run}};
    for (const auto& [kind, release, reload, after] : cases) {
        SCOPED_TRACE(indexOf(kind));
        Actor& actor = spawn(kind);
        actor.setAttack();
        EXPECT_TRUE(actor.attacked);
        EXPECT_EQ(stepUntil(actor, [&] { return actor.throwobject; }), release);
        // The actor raises throwobject when the shot is due, and the test lowers it as the
        // receiver would. If it rises again during the wait below, one attack has fired twice.
        actor.throwobject = false;

        int blocked = 0;
        // Counts the steps until hasthrowobject falls, which is the reload time. Thrower and
        // Warden do not reload by themselves, so they reach the limit of 200.
        for (; blocked < 200 && actor.hasthrowobject; ++blocked) {
            step(actor);
            ASSERT_FALSE(actor.throwobject);
        }
        EXPECT_EQ(blocked, reload > 0 ? reload : 200);
        EXPECT_EQ(actor.currentAction, after);
        EXPECT_FALSE(actor.attacked);
    }
}

TEST_F(ActorTest, SprungTrapsStaySprung) {
    Actor& needles = spawn(NeedleTrap);
    Actor& pit = spawn(PoisonTrap);
    needles.setAttack();
    pit.changeActorAction(Full);
    // After an attack the needles must neither return to Idle nor start over, but rest near the
    // end of the clip.
    step(needles, 301);
    EXPECT_EQ(needles.currentAction, Attack);
    EXPECT_EQ(needles.actorArt[Attack]->currentFrame(), needles.actorArt[Attack]->numFrames() - 2);
    EXPECT_TRUE(pit.actorArt[Full]->isComplete());
}

TEST_F(ActorTest, APatrolBotCreepsLeftSprintsRightAndPausesBetween) {
    Actor& bot = spawn(PatrolBot);
    const display::Clip& clip = *bot.actorArt[Run];
    // Skips the opening stretch, so that the measured legs start exactly at a turn.
    stepUntil(bot, [&] { return bot.direction == Direction::Right; });
    stepUntil(bot, [&] { return bot.direction == Direction::Left; });
    const double leftX = clip.x;

    const auto leg = [&](double speed, int pause, int shortest, int longest) {
        const double from = bot.x;
        const Direction facing = bot.direction;
        // The pause falls between two turns but moves nothing, so it is taken off. A left leg of
        // 80 steps has 70 walking ones and covers 70 x 0.4 = 28 units.
        const int walked = stepUntil(bot, [&] { return bot.direction != facing; }) - pause;
        EXPECT_NEAR(bot.x, from + speed * walked, 1e-9);
        EXPECT_THAT(walked + 1, testing::AllOf(testing::Ge(shortest), testing::Le(longest)));
    };
    for (int i = 0; i < 10; ++i) {
        leg(-0.4, 10, 65, 110);
        leg(5, 15, 45, 70);
    }
    leg(-0.4, 10, 65, 110);
    EXPECT_EQ(clip.scaleX, -0.5);
    // Mirroring flips the clip around its own x, so it has to shift by 30 to cover the same place.
    EXPECT_EQ(clip.x, leftX + 30);

    GameDB.heroAlive = false;
    const double from = bot.x;
    step(bot, 500);
    // With the hero dead the bot no longer pauses or turns: 500 steps x 0.4 = 200 units to the
    // left.
    EXPECT_NEAR(bot.x, from - 200, 1e-6);
    EXPECT_EQ(clip.scaleX, 0.5);
}

TEST_F(ActorTest, FiguresThatWalkBothWaysTurnOnTheSpot) {
    for (const ActorKind kind : {Droper, PatrolBot, Scientist, Scientist2}) {
        SCOPED_TRACE(indexOf(kind));
        Actor& actor = spawn(kind);
        stepUntil(actor, [&] { return actor.direction == Direction::Left; });
        const display::Rect facingLeft = actor.actorArt[actor.currentAction]->bounds();

        stepUntil(actor, [&] { return actor.direction == Direction::Right; });
        const display::Clip& clip = *actor.actorArt[actor.currentAction];
        EXPECT_EQ(clip.scaleX, -0.5);
        // Equal bounds mean that the figure does not jump sideways when it turns.
        EXPECT_EQ(clip.bounds(), facingLeft);
        actor.dispose();
    }
}

TEST_F(ActorTest, ADroperShuttlesAcrossTheScreenBombsOnTheRightAndLeavesWhenTheHeroIsDead) {
    Actor& droper = spawn(Droper, 500);
    // The start at 500 lies beyond the right turning point, so it is left out of the positions
    // collected.
    stepUntil(droper, [&] { return droper.x < 400; });
    std::set<double> visited;
    int bombs = 0;
    for (int i = 0; i < 3000; ++i) {
        step(droper);
        visited.insert(droper.x);
        // Reads the flag and clears it in one go, so that each bomb counts once.
        if (!std::exchange(droper.throwobject, false)) continue;
        ++bombs;
        EXPECT_EQ(droper.actorArt[Attack]->currentFrame(), 10);
        EXPECT_THAT(droper.x, testing::AllOf(testing::Ge(270), testing::Le(410)));
    }
    EXPECT_EQ(*visited.begin(), 79);
    EXPECT_EQ(*visited.rbegin(), 421);
    EXPECT_THAT(bombs, testing::AllOf(testing::Ge(4), testing::Le(16)));

    stepUntil(droper, [&] { return droper.x == 79; });
    // Shows the rest at the turn: ten steps pass before the droper is one unit away from 79.
    EXPECT_EQ(stepUntil(droper, [&] { return droper.x == 80; }), 10);

    stepUntil(droper, [&] { return droper.direction == Direction::Left; });
    GameDB.heroAlive = false;
    stepUntil(droper, [&] { return droper.x < 0; });
}

TEST_F(ActorTest, ADroperWithinItsSpanWaitsADrawnTimeBeforeEachAttack) {
    std::set<int> firstWaits;
    std::set<int> laterWaits;
    for (int i = 0; i < 80; ++i) {
        Actor& droper = spawn(Droper);
        const auto attacksWhileHeldInPlace = [&] {
            // Put back before each check, the droper stays where it may attack, so the wait alone
            // decides when it does.
            droper.x = 300;
            return droper.currentAction == Attack;
        };
        firstWaits.insert(stepUntil(droper, attacksWhileHeldInPlace));
        const int attacking = stepUntil(droper, [&] { return droper.currentAction == Run; });
        // The attack itself is part of this time, so a later wait runs from one attack to the
        // start of the next.
        laterWaits.insert(attacking + stepUntil(droper, attacksWhileHeldInPlace));
        droper.dispose();
    }
    EXPECT_THAT(firstWaits, ElementsAre(105, 120, 135, 150, 165, 180, 195, 210, 225, 240));
    EXPECT_THAT(laterWaits, ElementsAre(195, 210, 225, 240, 255, 270, 285, 300));
}

TEST_F(ActorTest, AScientistPottersAboutUntilStartledAndThenOutrunsTheMap) {
    Actor& scientist = spawn(Scientist);
    std::set<std::pair<ActorAction, ActorAction>> moods;
    for (int i = 0; i < 20000; ++i) {
        const auto [action, facing, x] =
            std::tuple(scientist.currentAction, scientist.direction, scientist.x);
        step(scientist);
        if (scientist.currentAction != action) moods.emplace(action, scientist.currentAction);
        // The scientist turns exactly when Idle3 gives way to Walk, and at no other step.
        ASSERT_EQ(scientist.direction != facing, action == Idle3 && scientist.currentAction == Walk);
        if (action == Walk) {
            ASSERT_EQ(scientist.x - x, facing == Direction::Left ? -0.5 : 0.5);
        }
    }
    EXPECT_EQ(moods, (decltype(moods){{Idle, Idle2},
                                      {Idle, Idle3},
                                      {Idle, Walk},
                                      {Idle2, Idle},
                                      {Idle2, Idle3},
                                      {Idle2, Walk},
                                      {Idle3, Walk},
                                      {Walk, Idle},
                                      {Walk, Idle2}}));

    scientist.setShock();
    EXPECT_EQ(stepUntil(scientist, [&] { return scientist.currentAction == Run; }),
              scientist.actorArt[Shock]->numFrames() - 2);
    const double from = scientist.x;
    step(scientist, 10);
    // Running covers 5.8 units per step to the right, whichever way the scientist faced before.
    EXPECT_NEAR(scientist.x, from + 58, 1e-9);
}

} // namespace
} // namespace game
