#pragma once

#include <string>

#include "display/Container.h"
#include "game/objects/ActorKind.h"
#include "game/objects/Art.h"
#include "game/objects/ShadowCollision.h"

namespace game {

enum class Direction { None, Left, Right };

struct ActorTraits;

/// The frame prefix of a kind's clip for an action that it has.
std::string clipOf(ActorKind kind, ActorAction action);

/// A guard, a trap, a scientist or a cat-army carrier.
class Actor : public display::Container {
public:
    /// Most kinds end up a little above or below `position`, according to the depth band they draw.
    Actor(ActorKind kind, display::Point position);

    const ActorKind NAME;
    ShadowCollision shadow;
    /// Changed through changeActorAction() only.
    ActorAction currentAction = ActorAction::Idle;
    ClipSet<ActorAction> actorArt;
    Direction direction = Direction::None;
    /// The depth band: 0 to 2 are drawn behind the hero, 3 to 5 in front.
    int line = 0;

    int hp = 1;
    int power = 0;
    int scoregained = 0;
    bool isCoin = false;
    bool canbehit = true;

    bool shocked = false;
    /// An attack is under way.
    bool attacked = false;
    /// The attack has reached its release frame; the scene creates the shot and lowers the flag.
    bool throwobject = false;
    /// Holds back the next attack.
    bool hasthrowobject = false;
    bool dying = false;
    /// Raised by the knock-out; the scene pays `scoregained` and lowers the flag.
    bool isGivingScore = false;
    bool readyToDispose = false;

    /// The actor's own step; the scrolling of the map comes on top of it.
    void animation();

    /// The kind must have a clip for the action.
    void changeActorAction(ActorAction action);
    void setAttack();
    void setShock();
    void setDebuff(double damage);
    void setPolymorphed() { readyToDispose = true; }

    void pauseCurrentAnimation() { actorArt[currentAction]->pause(); }
    void playCurrentAnimation() { actorArt[currentAction]->play(); }

    void initialize() { visible = true; }
    void disposeTemporarily() { visible = false; }

private:
    void createActorArt();
    void drawDepthBand();
    void initActor();
    void applyUpgrades();
    void turnClip();
    void face(Direction side, ActorAction action);
    bool atEndOfClip() const { return inLastFrames(*actorArt[currentAction], 2); }

    void initBehaviour();
    void animateCarrier();
    void animateAttack();
    void animateReload();
    void animateRun();
    void steerPatrolBot();
    void animateDroperTimer();
    void animateDroperFlight();
    void animateScientist();
    void drawMood();

    const ActorTraits& traits_;
    double dx = 0;
    double startingPositionX = 0;
    int delayAttack = 0;
    bool rising_ = true;
    int countertime_changevdirection = 0;
    int countertime_changehdirection = 0;
    int countertime_patrolbot_Idle = 0;
    int countertime_droper_Idle = 0;
    int countertime_droper_Attack = 0;
};

} // namespace game
