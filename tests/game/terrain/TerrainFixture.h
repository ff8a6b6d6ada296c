/*
 * Shared ground for the terrain tests: a generator in a known state, a factory that records what
 * it is told to create, and two ways to lay a pattern. With lay the test chooses the pattern and
 * its draws, while layNext lets the generator choose both.
 */
#pragma once

#include <ostream>
#include <vector>

#include <gmock/gmock.h>

#include "game/database/GameDB.h"
#include "game/ext/Random.h"
#include "game/scenes/level/terrain/Catalogue.h"
#include "game/scenes/level/terrain/TerrainGenerator.h"

namespace game {

// Equality compares kind and exact position, and the printed form makes a failed comparison
// readable.
template <class Kind>
struct Placed {
    Kind kind;
    double x;
    double y;

    bool operator==(const Placed&) const = default;

    friend std::ostream& operator<<(std::ostream& out, const Placed& placed) {
        return out << "kind " << indexOf(placed.kind) << " at " << placed.x << ", " << placed.y;
    }
};

using LaidTiles = std::vector<Placed<PlatformKind>>;
using LaidActors = std::vector<Placed<ActorKind>>;
using LaidCoins = std::vector<Placed<ParticleKind>>;

/// Notes what is laid, in the order of creation.
struct Ground final : TerrainFactory {
    LaidTiles tiles;
    LaidActors actors;
    LaidCoins coins;

    void createPlatform(PlatformKind kind, double x, double y) override { tiles.push_back({kind, x, y}); }
    void createActor(ActorKind kind, double x, double y) override { actors.push_back({kind, x, y}); }
    // The last argument is not recorded, so no test can notice a change in it.
    void createParticle(ParticleKind kind, double x, double y, double) override {
        coins.push_back({kind, x, y});
    }

    bool empty() const { return tiles.empty() && actors.empty() && coins.empty(); }
};

class TerrainFixture : public testing::Test {
protected:
    TerrainFixture() {
        // GameDB and the random sequence outlive a test, so both are reset before each one.
        GameDB = {};
        seedRandom(1);
    }

    Ground lay(const Catalogue& catalogue, int number, const PatternDraws& draws, bool fever = false) {
        Ground ground;
        terrain.layPattern(ground, catalogue, number, draws, fever);
        return ground;
    }

    /// Makes the next pattern due and steps the generator.
    Ground layNext(TerrainOverrides overrides = {}) {
        Ground ground;
        // The highest value at which a pattern is due; 480.5 is still too early.
        terrain.PlatformTypeFlag = 480;
        terrain.system_createPlatform(ground, overrides);
        return ground;
    }

    void order(ActorKind guard, int count) { terrain.standingGuard(guard) = {guard, true, count}; }

    void orderDroper() {
        terrain.spawn_droper = true;
        // Leaves room for exactly one more droper, however many were laid before.
        terrain.limit_max_spawndroper = terrain.count_spawndroper + 1;
    }

    TerrainGenerator terrain;
};

} // namespace game
