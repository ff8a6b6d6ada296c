/*
 * Advances an actor by one frame per animation() call and decides when its clip changes. The Dead
 * clip overrides all else; carriers and scientists have steps of their own, and the other kinds
 * pass through reload, attack and run in that order. Timers count calls, not seconds, so the pace
 * follows the frame rate. The attack flags are shared with the scene: throwobject announces a
 * shot, and hasthrowobject holds back the next one.
 */
#include <array>

#include "game/database/GameDB.h"
#include "game/ext/Random.h"
#include "game/objects/Actor.h"
#include "game/objects/ActorTraits.h"

namespace game {
namespace {

constexpr double kBobSpeed = 0.2;
// Ten steps of 0.2 lift a carrier by 2 before it sinks by the same amount.
constexpr int kBobFrames = 10;

/// One leg of a patrol bot's walk. It creeps to the left with the map and has to sprint back to the right.
struct PatrolLeg {
    double dx;
    int pause;
    Direction next;
    // Times the walk after the turn, not this leg: the left leg's {40, 5, 6} gives 45 to 70 frames
    // of walking right.
    RandomFrames nextWalk;
};
constexpr PatrolLeg kPatrolLeft{-0.4, 10, Direction::Right, {40, 5, 6}};
constexpr PatrolLeg kPatrolRight{5, 15, Direction::Left, {60, 5, 10}};
constexpr RandomFrames kPatrolFirstWalk{40, 5, 8};

constexpr double kDroperSpeed = 1;
constexpr int kDroperPause = 10;
constexpr double kDroperLeftEnd = 80;
constexpr double kDroperRightEnd = 420;
/// A Droper that has drifted beyond this does not turn back.
constexpr double kDroperLastTurn = 70;
constexpr double kDroperAttackFrom = 270;
constexpr double kDroperAttackTo = 410;
// The first attack falls due after 105 to 240 frames, later ones after 195 to 300.
constexpr RandomFrames kDroperFirstAttack{90, 15, 10};
constexpr RandomFrames kDroperNextAttack{180, 15, 8};

} // namespace

void Actor::initBehaviour() {
    if (isCarrier(NAME) || isScientist(NAME) || NAME == ActorKind::Droper) direction = Direction::Left;
    if (NAME == ActorKind::Droper) countertime_droper_Attack = kDroperFirstAttack.draw();
    if (NAME == ActorKind::PatrolBot) {
        direction = drawFrom(std::array{Direction::Left, Direction::Right});
        countertime_changehdirection = kPatrolFirstWalk.draw();
    }
}

void Actor::animation() {
    if (currentAction == ActorAction::Dead) {
        if (atEndOfClip()) readyToDispose = true;
        return;
    }
    if (isCarrier(NAME)) return animateCarrier();
    if (isScientist(NAME)) return animateScientist();

    // Runs before the attack step, so an attack started here plays its first step in the same
    // call.
    if (NAME == ActorKind::Droper) animateDroperTimer();
    animateReload();
    if (currentAction == ActorAction::Attack) animateAttack();
    // An attack that has just ended is followed by a step in the same frame.
    if (currentAction == ActorAction::Run) animateRun();
}

void Actor::animateCarrier() {
    // A carrier that does not hover has no step of its own and moves with the map alone.
    if (!isHovering(NAME)) return;
    x += dx;
    y += rising_ ? -kBobSpeed : kBobSpeed;
    if (++countertime_changevdirection < kBobFrames) return;
    countertime_changevdirection = 0;
    rising_ = !rising_;
}

void Actor::animateReload() {
    // Runs ahead of animateAttack(), so counting starts on the call after the release: with 30
    // reload frames the flag falls on the 30th call from then.
    if (traits_.reloadFrames > 0 && hasthrowobject && --delayAttack <= 0) hasthrowobject = false;
}

void Actor::animateAttack() {
    display::Clip& clip = *actorArt[ActorAction::Attack];
    if (NAME == ActorKind::NeedleTrap) {
        // The needles stay out for good.
        if (atEndOfClip()) clip.pause();
        return;
    }
    // The scene may lower throwobject while the clip is still past its release frame;
    // hasthrowobject then prevents a second shot.
    if (clip.currentFrame() >= traits_.releaseFrame && !throwobject && !hasthrowobject) {
        throwobject = hasthrowobject = true;
        delayAttack = traits_.reloadFrames;
    }
    if (!atEndOfClip()) return;
    changeActorAction(traits_.startAction);
    attacked = throwobject = false;
    // The Droper's own timer spaces its attacks, so the flag need not outlast the clip.
    if (NAME == ActorKind::Droper) hasthrowobject = false;
}

void Actor::animateRun() {
    if (NAME == ActorKind::PatrolBot) steerPatrolBot();
    if (NAME == ActorKind::Droper) return animateDroperFlight();
    x += dx;
}

void Actor::steerPatrolBot() {
    // Once the hero is dead the bot gives up its legs and pauses and drifts left.
    if (!GameDB.heroAlive) {
        dx = kPatrolLeft.dx;
        if (direction != Direction::Left) face(Direction::Left, ActorAction::Run);
        return;
    }
    const PatrolLeg& leg = direction == Direction::Left ? kPatrolLeft : kPatrolRight;
    if (countertime_patrolbot_Idle <= 0) {
        dx = leg.dx;
        if (--countertime_changehdirection <= 0) {
            countertime_patrolbot_Idle = leg.pause;
            dx = 0;
        }
    }
    // Also runs on the call that starts the pause. A pause of 10 drops to 9 at once, and the bot
    // turns on the tenth call, having stood still for all ten.
    if (countertime_patrolbot_Idle > 0 && --countertime_patrolbot_Idle <= 0) {
        countertime_changehdirection = leg.nextWalk.draw();
        face(leg.next, ActorAction::Run);
    }
}

void Actor::animateDroperTimer() {
    // The timer keeps falling below 0 during a pause or outside the attack range, so an overdue
    // attack starts on the first call that allows it.
    if (--countertime_droper_Attack > 0 || countertime_droper_Idle > 0) return;
    if (x < kDroperAttackFrom || x > kDroperAttackTo) return;
    changeActorAction(ActorAction::Attack);
    countertime_droper_Attack = kDroperNextAttack.draw();
}

void Actor::animateDroperFlight() {
    if (countertime_droper_Idle > 0) {
        // A pause of 10 holds the Droper still for nine calls; on the tenth it picks a side and
        // moves again.
        if (--countertime_droper_Idle > 0) return;
        const bool turnRight = direction == Direction::Left && GameDB.heroAlive && x >= kDroperLastTurn;
        dx = turnRight ? kDroperSpeed : -kDroperSpeed;
        face(turnRight ? Direction::Right : Direction::Left, ActorAction::Run);
    }
    // The sign of dx selects the end to test, so a Droper that has just turned right at 80 is not
    // stopped there again.
    const bool atEnd = dx > 0 ? x >= kDroperRightEnd : x <= kDroperLeftEnd;
    if (atEnd && GameDB.heroAlive) countertime_droper_Idle = kDroperPause;
    x += dx;
}

void Actor::animateScientist() {
    using enum ActorAction;
    const bool idle = currentAction == Idle || currentAction == Idle2 || currentAction == Idle3;
    // The tests below see the new action at once: an actor that draws Walk here also takes its
    // first step in this call.
    if (idle && atEndOfClip()) drawMood();
    if (currentAction == Walk) {
        // While walking, dx is a plain distance and the direction gives the sign; Run adds dx as
        // it is.
        x += direction == Direction::Left ? -dx : dx;
        if (atEndOfClip()) drawMood();
    }
    if (currentAction == Shock && atEndOfClip()) changeActorAction(Run);
    if (currentAction == Run) x += dx;
}

void Actor::drawMood() {
    using enum ActorAction;
    switch (currentAction) {
        case Walk: return changeActorAction(drawFrom(std::array{Idle, Idle2, Walk}));
        case Idle: return changeActorAction(drawFrom(std::array{Idle, Idle2, Idle3, Walk}));
        case Idle2: return changeActorAction(drawFrom(std::array{Idle, Idle3, Walk}));
        // Reached from Idle3, which thus ends in turning round and walking off. The other moods
        // keep the facing and draw evenly, so Idle leads to Walk one time in four.
        default: return face(direction == Direction::Left ? Direction::Right : Direction::Left, Walk);
    }
}

} // namespace game
