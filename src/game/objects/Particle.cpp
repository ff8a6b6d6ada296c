/*
 * Moves a particle step by step and decides when it is spent. The constructor copies the traits of
 * its kind into the public fields and builds its clip. After that each animateMoving() counts a
 * step, moves, adjusts the speed and may set readyToDispose, which leaves the removal to the
 * caller.
 */
#include "game/objects/Particle.h"

#include <algorithm>

#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/objects/ParticleTraits.h"

namespace game {
namespace {

constexpr double gravitypull = 0.1;
constexpr double kPowerSuitDamage = 9999;
constexpr int kWardenStrikeSteps = 10;
/// How far the Droper's bomb falls to reach line 1, 2 and 3.
constexpr double kBombBurstY[] = {132, 187, 241};

} // namespace

Particle::Particle(ParticleKind kind, display::Point position, double damage)
    : Name(kind), staringpointY(position.y), power(damage), shadow(kind, position), traits_(traitsOf(kind)) {
    setPosition(position);
    touchable = false;
    createParticleArt();
    initParticle();
}

void Particle::createParticleArt() {
    // particleArt stays null here, so code that uses it must check it or rule out such kinds
    // first.
    if (!traits_.assets) return;
    particleArt = addClip(*this, *traits_.assets, NameListDB::particleClip(traits_.name), traits_.playback);
    particleArt->visible = true;
    // Vo's shot only starts to tumble when it starts to fall.
    if (Name != ParticleKind::voProjectile) particleArt->play();
}

void Particle::initParticle() {
    layerposition = isCoin(Name) ? Layer::BelowHero : Layer::AboveHero;
    alignment = traits_.alignment;
    cancollidewithhero = traits_.pickup;
    cancollidewithplatform = traits_.breaksOnPlatforms;
    cancollidewithoppositealign = traits_.cancelsShots;
    framecollision = traits_.framecollision;

    dx = traits_.speed.x;
    dy = traits_.speed.y;
    moving = dx != 0 || dy != 0;

    if (Name == ParticleKind::powersuitProjectile) power = kPowerSuitDamage;
    // Fixed at launch, so a later change of line by the hero does not move the burst. It must be 1
    // to 3, as it indexes kBombBurstY.
    if (Name == ParticleKind::droper_Projectile) droperProjectileLine = GameDB.heroCurrentLine;
}

void Particle::animateMoving() {
    // Counts for resting particles too: the Warden's strike has no speed and ends by this count
    // alone.
    ++steps_;
    if (moving) {
        x += dx;
        y += dy;
        applyGravity();
        applyDrag();
    }
    if (hasRunItsCourse()) readyToDispose = true;
}

void Particle::applyGravity() {
    // With 24, gravity first acts at the end of step 24, so the height first changes in step 25.
    if (traits_.timepulledbygravity == 0 || steps_ < traits_.timepulledbygravity) return;
    particleArt->play();
    dy += gravitypull;
}

void Particle::applyDrag() {
    // Stops at 0 so that drag never turns a particle round: a shot of speed 7 with drag 0.1 comes
    // to rest after 70 steps.
    dx = dx > 0 ? std::max(dx - traits_.drag, 0.0) : std::min(dx + traits_.drag, 0.0);
}

bool Particle::hasRunItsCourse() const {
    // Has to precede the clip test below, because this strike has no clip to ask.
    if (Name == ParticleKind::warden_Projectile) return steps_ >= kWardenStrikeSteps;
    if (Name == ParticleKind::droper_Projectile) return y >= kBombBurstY[droperProjectileLine - 1];
    // A looping clip never ends a particle; shots and pickups stay until something else removes
    // them.
    return !particleArt->loop && inLastFrames(*particleArt, 1);
}

void Particle::setDestination(double targetX, double targetY, int frames) {
    moving = true;
    // Must not be 0, as the distance is divided by it. A target 60 units away in 20 frames gives 3
    // units a frame, and animateMoving() does not stop the particle on arrival.
    timemoving = frames;
    setDestinationContinue(targetX, targetY);
}

void Particle::setDestinationContinue(double targetX, double targetY) {
    dx = (targetX - x) / timemoving;
    dy = (targetY - y) / timemoving;
}

void Particle::pauseCurrentAnimation() {
    if (particleArt) particleArt->pause();
}

void Particle::playCurrentAnimation() {
    if (particleArt) particleArt->play();
}

} // namespace game
