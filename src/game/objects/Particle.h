#pragma once

#include "display/Clip.h"
#include "display/Container.h"
#include "game/objects/ParticleKind.h"
#include "game/objects/ShadowCollision.h"

namespace game {

enum class Layer { AboveHero, BelowHero };
enum class Alignment { Ally, Enemy, Neutral };
enum class DecayOn { None, Platform };

struct ParticleTraits;

/// A shot, a pickup or an effect.
class Particle : public display::Container {
public:
    Particle(ParticleKind kind, display::Point position, double damage = 0);

    const ParticleKind Name;
    /// The launch height: a shot only breaks on tiles that lie lower.
    const double staringpointY;
    double power;
    ShadowCollision shadow;
    /// Null for the Warden's strike, which is invisible.
    display::Clip* particleArt = nullptr;

    Layer layerposition = Layer::AboveHero;
    Alignment alignment = Alignment::Neutral;
    /// It is a pickup.
    bool cancollidewithhero = false;
    bool cancollidewithplatform = false;
    /// Ally shots and enemy shots with this flag cancel each other.
    bool cancollidewithoppositealign = false;
    /// The first clip frame on which an ally shot hits.
    int framecollision = 0;

    bool moving = false;
    bool readyToDispose = false;
    DecayOn decayOn = DecayOn::None;

    /// Whether the clip has reached `framecollision`.
    bool armed() const { return !particleArt || particleArt->currentFrame() >= framecollision; }

    void animateMoving();

    /// Sets off at the speed that reaches the target in `frames`.
    void setDestination(double targetX, double targetY, int frames);
    /// Aims again, with the time of the last setDestination().
    void setDestinationContinue(double targetX, double targetY);

    void pauseCurrentAnimation();
    void playCurrentAnimation();

private:
    void createParticleArt();
    void initParticle();
    void applyGravity();
    void applyDrag();
    bool hasRunItsCourse() const;

    const ParticleTraits& traits_;
    double dx = 0;
    double dy = 0;
    int steps_ = 0;
    int timemoving = 1;
    int droperProjectileLine = 3;
};

} // namespace game
