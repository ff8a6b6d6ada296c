#pragma once

#include <array>
#include <optional>

#include "game/scenes/level/Scenarios.h"

namespace game {

struct WaveFacts;

/// Decides when guards, scientists, traps, power-ups and the cat army enter. What runs is created here; what
/// stands on the terrain is ordered from the generator.
class Spawners {
public:
    Spawners(TerrainFactory& factory, TerrainGenerator& terrain, const Scenarios& scenarios);

    /// What the latest pickup holds.
    std::optional<PowerUp> powerup_spawned;

    /// One frame. In fever time only power-ups and the cat army come.
    void systemSpawn(bool inComboTime);
    /// Tells the waves how far the map has moved.
    void scroll(double distance);

    void startCatArmy();
    void stopCatArmy() { terrain_.stage_spawncatarmy_valid = false; }

private:
    /// A new wave is armed when either `countertime` or `counterdistance` has run out.
    struct Wave {
        int countertime = 0;
        int counterdistance = 0;
        /// The members still to come, and the distance to the next one.
        int count = 0;
        int counterdistance_inner = 0;
    };

    void systemSpawnPowerUp();
    void SpawnPowerUp();
    void systemSpawnWave(const WaveFacts& facts, Wave& wave);
    void createMember(Spawned kind);
    void systemSpawnStandingGuards();
    void systemSpawnDroper();
    void systemSpawnTrap();
    void systemSpawnCatArmy();

    int drawSize(Spawned kind) const;

    TerrainFactory& factory_;
    TerrainGenerator& terrain_;
    const Scenarios& scenarios_;

    std::array<Wave, 4> waves_{};
    std::array<int, 4> countertime_spawnstanding{};
    int countertime_spawndroper = 0;
    int countertime_spawntrap = 0;

    int countertime_powerup = 0;
    /// Added to POWERUP_TOTALTIME for every power-up but the first.
    int powerup_delay = 0;

    /// The frames to the next carrier, and to the end of the cat army.
    int countertime_spawncatarmy = 0;
    int countertime_stage_spawncatarmy_valid = 0;
};

} // namespace game
