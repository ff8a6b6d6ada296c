#pragma once

#include <string_view>

#include "display/AssetManager.h"
#include "game/objects/Art.h"
#include "game/objects/Particle.h"

namespace game {

/// Everything that a particle's kind decides.
struct ParticleTraits {
    std::string_view name;
    /// Null for a kind without art.
    const display::AssetManager* assets;
    Playback playback;
    Alignment alignment = Alignment::Neutral;
    bool pickup = false;
    bool breaksOnPlatforms = false;
    bool cancelsShots = false;
    int framecollision = 0;

    /// The launch speed in units a frame.
    display::Point speed{};
    /// How much of its horizontal speed the particle loses each frame.
    double drag = 0;
    /// The step from which the particle falls; 0 if it never does.
    int timepulledbygravity = 0;
};

const ParticleTraits& traitsOf(ParticleKind kind);

} // namespace game
