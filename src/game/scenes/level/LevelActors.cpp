/*
 * Moves the actors on by one frame. animateActor walks the list, and for each actor runs its
 * animation, pays out its score and hands it to stepActor, which tests it against the hero,
 * releases its shot, scrolls it with the map and lets it react. What differs between kinds comes
 * from conductOf, so the steps themselves stay the same. Actors are only marked with
 * readyToDispose on the way, and the sweep at the end removes them.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/ext/Sounds.h"
#include "game/scenes/level/Heights.h"
#include "game/scenes/level/LevelScene.h"
#include "game/scenes/level/Scatter.h"

namespace game {
namespace {

// No finite x reaches infinity, so an actor with this right edge can leave only on the left.
constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr double kRightEdge = 900;
constexpr Scatter kWavering{5, 5};

// Counted down by one in each call of animateHero.
constexpr int kPolymorphCooldown = 10;
constexpr double kPolymorphFromX = 50;
constexpr double kPolymorphToX = 350;

/// How far from a line's height an actor, and the hero, still count as being on it.
constexpr double kActorLeeway = 3;
constexpr double kHeroLeeway = 10;

struct Shot {
    ParticleKind kind;
    display::Point offset;
    double power;
};

/// An actor reacts to the hero while its x lies between these, both excluded.
struct Reach {
    // Left at 0 and 0 the range is empty, since no x lies strictly between them, so such a kind
    // never gets to reactToHero.
    double nearX = 0;
    double farX = 0;
    /// The far end is drawn anew each frame, a little farther.
    bool wavers = false;
};

struct Conduct {
    Reach reach{};
    std::optional<Shot> shot{};
    /// The actor is removed at these.
    double leftEdge = -30;
    double rightEdge = kRightEdge;
};

// A Thrower, for example, reacts from just above x 80 to a little past 400, shoots from 25 left of
// and 9 above its point, and is removed at -10 or at 900.
constexpr Conduct conductOf(ActorKind kind) {
    using enum ActorKind;
    using enum ParticleKind;
    switch (kind) {
        case Thrower: return {{80, 400, true}, Shot{thrower_Projectile, {-25, -9}, 1}, -10};
        case SWAT: return {{80, 400, true}, Shot{swat_Projectile, {-7, -10.5}, 3}};
        case PatrolBot: return {{80, 300, true}, Shot{patrolbot_Projectile, {-7, -10.5}, 2}, -10};
        case Warden: return {{120, 150}, Shot{warden_Projectile, {-15, 0}, 3}};
        case Droper: return {.shot = Shot{droper_Projectile, {-17, 0}, 0}, .rightEdge = kNever};
        case Scientist:
        case Scientist2: return {.reach = {110, 180, true}, .rightEdge = 800};
        case NeedleTrap: return {.reach = {80, 130}, .leftEdge = 0};
        case ElectricTrap:
        case PoisonTrap:
        case MineTrap: return {.leftEdge = 0};
        default: return isCarrier(kind) ? Conduct{.rightEdge = kNever} : Conduct{};
    }
}

// Both must be near the same line. For a line at 200, an actor at 203 and a hero at 190 share it,
// but a hero at 189 does not.
bool sharesLine(const Actor& actor, const Hero& hero) {
    return std::ranges::any_of(Actor_Line_PositionY(actor.NAME).y, [&](double lineY) {
        return std::abs(actor.y - lineY) <= kActorLeeway && std::abs(hero.y - lineY) <= kHeroLeeway;
    });
}

void reactToHero(Actor& actor, const Hero& hero) {
    if (isScientist(actor.NAME)) {
        // Heights grow downwards, so only a hero at floor height or below shocks a scientist, and
        // only once.
        if (!actor.shocked && hero.y >= Hero_Line_PositionY[3]) actor.setShock();
    } else if (actor.NAME == ActorKind::NeedleTrap) {
        // Starting only from Idle keeps an attack under way from being restarted each frame.
        if (actor.currentAction == ActorAction::Idle && sharesLine(actor, hero)) actor.setAttack();
    } else if (!actor.hasthrowobject && (actor.NAME != ActorKind::PatrolBot || sharesLine(actor, hero))) {
        actor.setAttack();
    }
}

void leaveStage(Actor& actor) {
    actor.readyToDispose = true;
    // The test of x leaves out a trap removed at the right edge, which the hero has not passed.
    if (isTrap(actor.NAME) && actor.x <= 0) GameDB.addMissionProgress(MissionKind::AvoidTraps);
    if (isScientist(actor.NAME) && !actor.dying) GameDB.addMissionProgress(MissionKind::SpareScientists);
}

/// The Droper, which flies above all lines, belongs to the first.
double coinLineNear(double y) {
    return Coin_Line_PositionY[y < 150 ? 1 : y < 205 ? 2 : 3];
}

} // namespace

void LevelScene::animateActor() {
    // Nothing called in this loop may add to or erase from Array_Actor, as that could invalidate
    // the iterators.
    for (auto last = Array_Actor.rbegin(); last != Array_Actor.rend(); ++last) {
        Actor* actor = *last;
        actor->animation();
        if (std::exchange(actor->isGivingScore, false)) hud->score_gained += actor->scoregained;
        if (hero->isPolymorph()) polymorphActor(*actor);
        stepActor(*actor);
        // Follows last, so the next frame's hit test uses the box from the end of this one.
        actor->shadow.follow(*actor);
    }

    // Must run before the sweep, while the disposed Dropers are still in the list to be counted
    // off.
    for (const Actor* actor : Array_Actor) {
        if (actor->readyToDispose && actor->NAME == ActorKind::Droper) --terrain.count_spawndroper;
    }
    sweep(Array_Actor);
}

void LevelScene::polymorphActor(Actor& actor) {
    // The cooldown set below also ends the search for this frame, so one pass changes one actor at
    // most.
    if (countertime_polymorph > 0 || actor.readyToDispose) return;
    if (actor.x < kPolymorphFromX || actor.x > kPolymorphToX) return;
    playEffect(NameListDB::SFX_POLYMORPH);
    createParticle(ParticleKind::polymorph, actor.x, coinLineNear(actor.y));
    actor.setPolymorphed();
    countertime_polymorph = kPolymorphCooldown;
}

void LevelScene::stepActor(Actor& actor) {
    const auto [reach, shot, leftEdge, rightEdge] = conductOf(actor.NAME);

    checkActorAgainstHero(actor);
    const double farX = reach.farX + (reach.wavers ? kWavering.draw() : 0);

    if (shot && actor.currentAction == ActorAction::Attack && !actor.dying && actor.throwobject) {
        // One request gives one particle. A Warden at x 140 releases it at 125 with power 3.
        actor.throwobject = false;
        createParticle(shot->kind, actor.x + shot->offset.x, actor.y + shot->offset.y, shot->power);
    }
    // With the hero dead the actors neither scroll nor react, but the edges below still apply.
    if (GameDB.heroAlive) {
        // The Droper flies along with the hero.
        if (actor.NAME != ActorKind::Droper) actor.x -= mapspeed.layer1;
        const bool inReach = actor.x > reach.nearX && actor.x < farX;
        if (inReach && !actor.dying && !actor.readyToDispose) reactToHero(actor, *hero);
    }
    if (actor.x <= leftEdge || actor.x >= rightEdge) leaveStage(actor);
}

} // namespace game
