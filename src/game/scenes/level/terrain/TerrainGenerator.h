#pragma once

#include <array>
#include <optional>

#include "game/scenes/level/terrain/PatternDraws.h"

namespace game {

struct Catalogue;

/// What the terrain is laid through.
class TerrainFactory {
public:
    virtual void createPlatform(PlatformKind kind, double x, double y) = 0;
    virtual void createActor(ActorKind kind, double x, double y) = 0;
    virtual void createParticle(ParticleKind kind, double x, double y, double power) = 0;

protected:
    ~TerrainFactory() = default;
};

/// The states of an escape that force a pattern.
struct TerrainOverrides {
    bool inComboTime = false;
    bool TeleporterExist = false;
};

/// A kind of guard that takes the stand positions of every pattern laid while `spawn` is up.
struct StandingGuard {
    ActorKind kind{};
    bool spawn = false;
    /// How many of a pattern's positions it takes.
    int count = 0;
};

/// Lays the terrain of the active stage, pattern by pattern, just beyond the right edge of the screen. The
/// spawners place their orders in its fields. A new generator is ready for the start of a stage.
class TerrainGenerator {
public:
    /// Where the last column laid has scrolled to; the map lowers it.
    double PlatformTypeFlag = 600;
    /// The number of the pattern laid last.
    int CurrentPlatformType = 0;

    /// Lets the next pattern fill its trap slots, which uses the flag up.
    bool spawningtrap = false;
    /// The trap kind drawn for the pattern laid last.
    std::optional<ActorKind> traptype;

    bool stage_spawncatarmy_valid = false;
    /// The chips on each carrier.
    int stage_spawncatarmy_level = 0;

    /// In the order in which they are placed.
    std::array<StandingGuard, 4> standing{
        {{ActorKind::Thrower}, {ActorKind::Guardian}, {ActorKind::Warden}, {ActorKind::SWAT}}};

    /// Asks for a Droper from the next pattern that has a place for one, which uses the flag up.
    bool spawn_droper = false;
    /// The Dropers alive.
    int count_spawndroper = 0;
    int limit_max_spawndroper = 0;

    /// `kind` must be one of the four standing kinds.
    StandingGuard& standingGuard(ActorKind kind);

    /// The step of one frame: lays the next pattern if it is due.
    void system_createPlatform(TerrainFactory& factory, TerrainOverrides overrides);

    /// The order of creation matters: it is the order of the scene's lists, and so of drawing.
    void layPattern(TerrainFactory& factory, const Catalogue& catalogue, int number,
                    const PatternDraws& draws, bool inComboTime);

private:
    PatternDraws drawContents();
    void layDroper(TerrainFactory& factory);
};

} // namespace game
