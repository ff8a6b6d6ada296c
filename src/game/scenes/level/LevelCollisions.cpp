/*
 * Decides what happens when the shadow boxes of the hero, the actors and the shots overlap. Each
 * check takes one actor or particle, drops out early if the state of the game or the hero rules a
 * hit out, and then applies damage, combo hits and ricochets. Used-up shots are only marked with
 * readyToDispose. Contacts that count against the hero end in afterHeroHit, which resets the combo
 * counter and redraws the hearts even when no damage was done.
 */
#include <optional>

#include "game/Game.h"
#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/ext/Online.h"
#include "game/ext/Random.h"
#include "game/ext/Sounds.h"
#include "game/scenes/level/LevelScene.h"

namespace game {
namespace {

/// More than any actor or the hero can take: a touch that knocks out, the Droper's beam, and the shot that
/// the deadly-bullet chance turns lethal.
constexpr double kLethal = 999'999;
constexpr double kBeamDamage = 99'999;
constexpr double kDeadlyShot = 9'999'999;
constexpr double kRicochetDrop = 10;
constexpr int kTrapHitsForAchievement = 10;

// Counts each hurtful touch, whether or not it kills. From the tenth on, each one asks for the
// achievement again.
void CheckDeathFromTrap() {
    GameDB.DEATHFROMTRAP = saturatingAdd(GameDB.DEATHFROMTRAP, 1);
    saveToLocalcache();
    if (GameDB.DEATHFROMTRAP >= kTrapHitsForAchievement) unlockAchievement(Achievement::TenTrapHits);
}

// The poison of the default case takes no power from the trap, and moves the hero to the trap's
// height.
void hurtByTrap(Hero& hero, const Actor& trap) {
    switch (trap.NAME) {
        case ActorKind::NeedleTrap: hero.setDebuff(trap.power); break;
        case ActorKind::ElectricTrap: hero.setElectrocuted(trap.power); break;
        default:
            hero.setDeadPoison();
            hero.y = trap.y;
            break;
    }
    CheckDeathFromTrap();
}

constexpr bool isDroperBeam(ParticleKind kind) {
    return kind == ParticleKind::droper_ProjectileAttackStart ||
           kind == ParticleKind::droper_ProjectileAttack;
}

constexpr std::optional<ParticleKind> ricochetOnHero(ParticleKind shot) {
    if (shot == ParticleKind::swat_Projectile) return ParticleKind::swat_Ricochet;
    if (shot == ParticleKind::patrolbot_Projectile) return ParticleKind::patrolbot_Ricochet;
    return std::nullopt;
}

bool pierces(const Particle& shot) {
    return shot.Name == ParticleKind::powersuitProjectile;
}

} // namespace

// Actors are tested against the suit's box while it is worn, shots are not.
const ShadowCollision& LevelScene::playerShadow() const {
    return hero->isInPowerSuit ? powersuit->shadow : shadowhero;
}

bool LevelScene::heroReachable() const {
    return GameDB.heroAlive && !hero->isBlinking && !hero->isInvulnerable;
}

void LevelScene::checkActorAgainstHero(Actor& actor) {
    // A dying actor is skipped, so one that has been knocked over cannot hurt or score again while
    // it falls.
    if (gameState != GameState::Start || actor.readyToDispose || actor.dying) return;
    if (!heroReachable() || !actor.shadow.intersects(playerShadow())) return;

    if (actor.isCoin) {
        // Idle marks a carrier that has already paid. Without it, each further frame of overlap
        // would pay the chips again. Carriers are handled before the teleporter test, so they
        // still pay on the way out.
        if (actor.currentAction == ActorAction::Idle) return;
        collectChips(carrierChips(actor.NAME));
        actor.changeActorAction(ActorAction::Idle);
        return;
    }

    // On the way to the teleporter only the suit and the shield still touch anything.
    const bool armoured = hero->isInPowerSuit || hero->isShield();
    if (exit.TeleporterExist && !armoured) return;

    // The steel stomach prevents damage but, unlike suit and shield, does not get past the
    // teleporter test above.
    const bool guarded = armoured || powers.steelStomach();
    // Only the fixed traps cannot be hit. A mine is knocked over like a guard.
    if (actor.canbehit) {
        knockOver(actor, guarded);
    } else if (!guarded) {
        // A guarded hero passes a fixed trap without any effect, so the combo counter is kept as
        // well.
        touchTrap(actor);
    }
}

void LevelScene::touchTrap(Actor& trap) {
    // Needles hurt only during the attack that reactToHero starts.
    if (trap.NAME == ActorKind::NeedleTrap && trap.currentAction != ActorAction::Attack) return;
    if (!combo->inComboTime) hurtByTrap(*hero, trap);
    // The trap turns Full even in combo time, when the hero takes no harm.
    if (trap.NAME == ActorKind::PoisonTrap) trap.changeActorAction(ActorAction::Full);
    afterHeroHit();
}

void LevelScene::knockOver(Actor& actor, bool guarded) {
    actor.setDebuff(kLethal);
    createParticle(ParticleKind::gunRicochet, actor.x, actor.y);
    // A scientist adds to the combo instead of resetting it, and never hurts the hero.
    if (isScientist(actor.NAME)) return addComboHit();
    if (!guarded && !combo->inComboTime) hero->setDebuff(actor.power);
    afterHeroHit();
}

void LevelScene::checkParticleAgainstHero(Particle& shot) {
    if (shot.readyToDispose || exit.TeleporterExist) return;
    // Shots aim at the hero's own box, even inside the suit.
    if (!heroReachable() || !shot.shadow.intersects(shadowhero)) return;

    // Comes before the guard is looked at, so the ricochet also shows on a protected hero.
    if (const auto ricochet = ricochetOnHero(shot.Name)) {
        createParticle(*ricochet, shot.x, shot.y + kRicochetDrop);
    }

    const bool guarded = hero->isInPowerSuit || hero->isShield() || powers.steelStomach();
    const bool hurts = !guarded && !combo->inComboTime;
    // The beam is not used up by a touch, so it acts again in every frame in which it still
    // reaches the hero. Other shots are spent at once, guarded or not.
    if (isDroperBeam(shot.Name)) {
        if (hurts) hero->setElectrocuted(kBeamDamage);
    } else {
        shot.readyToDispose = true;
        if (hurts) hero->setDebuff(shot.power);
        if (!guarded) playEffect(NameListDB::SFX_GOTHIT);
    }
    afterHeroHit();
}

void LevelScene::afterHeroHit() {
    combo->resetComboCounter();
    refreshHP();
}

// Only sets flags, because changing Array_Particle inside the loop could invalidate its iterators.
void LevelScene::checkParticleAgainstParticle(Particle& shot) {
    if (!shot.armed() || !shot.cancollidewithoppositealign) return;
    for (Particle* other : Array_Particle) {
        if (shot.readyToDispose) return;
        if (other->alignment != Alignment::Enemy || !other->cancollidewithoppositealign) continue;
        if (other->readyToDispose || !shot.shadow.intersects(other->shadow)) continue;
        other->readyToDispose = true;
        // An ordinary shot takes one enemy shot with it and ends the loop. A piercing one goes on
        // through the rest.
        shot.readyToDispose = !pierces(shot);
    }
}

void LevelScene::checkProjectileAgainstActor(Particle& shot) {
    if (!shot.armed() || exit.TeleporterExist) return;
    for (Actor* actor : Array_Actor) {
        if (shot.readyToDispose) return;
        if (!actor->canbehit || actor->dying || !shot.shadow.intersects(actor->shadow)) continue;

        if (pierces(shot)) {
            createParticle(ParticleKind::gunRicochet, actor->x, shot.y);
        } else {
            shot.readyToDispose = true;
        }
        // Rolled anew for each actor, so a piercing shot may be deadly to one and not to the next.
        // With a chance of 25, a roll of 25 is deadly and 26 is not.
        actor->setDebuff(roll(1000) <= GameDB.DEADLYBULLET_TOTALCHANCE ? kDeadlyShot : shot.power);
        addComboHit();
    }
}

} // namespace game
