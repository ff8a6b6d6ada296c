/*
 * Builds an actor from the traits of its kind and handles its changes of clip, facing and health.
 * The constructor's order matters: the clips come first, then the band, stats, upgrades and
 * opening behaviour, and last the first action, which needs both the clips and the direction.
 * Later changes of action go through changeActorAction(), often by way of face(), so that the
 * shown clip and currentAction agree. A knock-out here just starts the Dead clip; animation()
 * marks the actor for disposal when that clip ends.
 */
#include "game/objects/Actor.h"

#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/ext/Random.h"
#include "game/ext/Sounds.h"
#include "game/objects/ActorTraits.h"
#include "game/objects/LevelAssets.h"

namespace game {
namespace {

// Indexed by ActorAction, so the names must keep the order of its enumerators.
constexpr EnumArray<ActorAction, NameListDB::Name> kActionNames{{"Empty", "Full", "Coin1", "Coin2", "Coin3",
                                                                 "Coin4", "Idle", "Idle2", "Idle3", "Attack",
                                                                 "Shock", "Walk", "Run", "Dead"}};

/// For the depth bands 1 to 5: a crowd looks deep when those behind stand a little higher.
constexpr double kJitterByBand[] = {-3, -2, 1, 2, 0};
/// Pits lie behind everything, the other traps and the Droper behind the hero, the heavy guards in front.
constexpr int kRearmostBand = 0;
constexpr int kBandBehindHero = 2;
constexpr int kBandBeforeHero = 3;

/// How much faster than the map a startled scientist runs.
constexpr double kFleeingSpeed = 1.8;

} // namespace

std::string clipOf(ActorKind kind, ActorAction action) {
    return NameListDB::actorClip(traitsOf(kind).art, kActionNames[action]);
}

Actor::Actor(ActorKind kind, display::Point position) : NAME(kind), shadow(kind), traits_(traitsOf(kind)) {
    setPosition(position);
    touchable = false;
    createActorArt();
    drawDepthBand();
    initActor();
    applyUpgrades();
    initBehaviour();
    changeActorAction(currentAction);
    shadow.follow(*this);
}

void Actor::createActorArt() {
    for (const ActorAction action : kAll<ActorAction>) {
        if (!traits_.has(action)) continue;
        const Playback playback = action == ActorAction::Full ? Playback::Once : Playback::Repeat;
        actorArt[action] = addClip(*this, assets_level_actor, clipOf(NAME, action), playback);
    }
    // Read before any mirroring, as turnClip() measures both facings from this x.
    startingPositionX = actorArt[traits_.has(ActorAction::Run) ? ActorAction::Run : traits_.startAction]->x;
}

void Actor::drawDepthBand() {
    if (isTrap(NAME)) {
        line = NAME == ActorKind::PoisonTrap ? kRearmostBand : kBandBehindHero;
    } else if (NAME == ActorKind::Warden || NAME == ActorKind::SWAT) {
        line = kBandBeforeHero;
        // Band 3 reads index 2, which sets these guards 1 lower.
        y += kJitterByBand[line - 1];
    } else {
        // The roll still decides the Droper's height, though its band is fixed: a 4 moves it down
        // by 2 but leaves it in band 2.
        const int band = roll(std::size(kJitterByBand));
        line = NAME == ActorKind::Droper ? kBandBehindHero : band;
        y += kJitterByBand[band - 1];
    }
}

void Actor::initActor() {
    hp = traits_.stats.HP;
    power = traits_.stats.POWER;
    scoregained = traits_.stats.SCOREGAINED;
    currentAction = traits_.startAction;
    dx = traits_.dx;
    isCoin = isCarrier(NAME);
    // setDebuff() ends in the Dead clip, so a kind without one is marked as not to be hit.
    canbehit = traits_.has(ActorAction::Dead);
}

// Has to follow initActor(), which assigns the stats and would wipe out these additions. A
// MineTrap gains power and score but no hp.
void Actor::applyUpgrades() {
    const bool guard = isGuard(NAME);
    if (guard) hp += GameDB.ACTOR_UPGRADEHP;
    if (guard || NAME == ActorKind::MineTrap) {
        power += GameDB.ACTOR_UPGRADEPOWER;
        scoregained += GameDB.ACTOR_UPGRADESCOREGAINED;
    }

    // The Warden takes the lasting upgrades but not the temporary ones; for the NeedleTrap it is
    // the other way round.
    const bool followsTheNews = (guard && NAME != ActorKind::Warden) || NAME == ActorKind::NeedleTrap;
    if (followsTheNews && GameDB.GLOBALBUFF_INEFFECT) {
        hp += GameDB.ACTOR_UPGRADEHP_TEMPORARILY;
        power += GameDB.ACTOR_UPGRADEPOWER_TEMPORARILY;
    }
}

void Actor::changeActorAction(ActorAction action) {
    // The switch needs the old action as well as the new, so currentAction is updated after it and
    // before turnClip() reads it.
    actorArt.change(currentAction, action);
    currentAction = action;
    turnClip();
}

void Actor::turnClip() {
    if (direction == Direction::None || isTrap(NAME) || isCarrier(NAME)) return;
    const bool mirrored = direction == Direction::Right;
    display::Clip& clip = *actorArt[currentAction];
    clip.scaleX = mirrored ? -GlobalScale : GlobalScale;
    // Left is the unflipped side. The x is set from the stored start, not added to, so repeated
    // turns do not make the clip drift.
    clip.x = startingPositionX + (mirrored ? traits_.mirrorShift : 0);
}

void Actor::face(Direction side, ActorAction action) {
    direction = side;
    changeActorAction(action);
}

void Actor::setAttack() {
    attacked = true;
    face(Direction::Left, ActorAction::Attack);
}

void Actor::setShock() {
    shocked = true;
    face(Direction::Left, ActorAction::Shock);
    dx = GameDB.MAPSPEED + kFleeingSpeed;
}

void Actor::setDebuff(double damage) {
    // The fraction is cut off: 10 hp less 2.5 leaves 7, and 0.5 damage is enough to finish an
    // actor with 1 hp.
    hp = static_cast<int>(hp - damage);
    playEffect(NameListDB::SFX_EXPLOSION);
    // Hits during the Dead clip stop here, so one knock-out is not scored and counted twice.
    if (hp > 0 || dying) return;

    isGivingScore = dying = true;
    face(Direction::Left, ActorAction::Dead);
    ++GameDB.KILLCOUNTCURRENTSTAGE;
    // Scientists add to the stage's kill count above but not to the guard mission.
    if (!isScientist(NAME)) GameDB.addMissionProgress(MissionKind::KnockOutGuards);
}

} // namespace game
