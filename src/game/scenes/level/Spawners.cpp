/*
 * Counts down to each kind of arrival, one frame per systemSpawn call. Runners, power-ups and cat
 * army carriers are created through the factory at once. Standing guards, the droper and traps are
 * ordered by raising a flag on the terrain generator, and their timers stand still while the flag
 * is up. Waves also count distance, which they learn only through scroll. Group sizes are drawn
 * from the limits that Scenarios holds at that moment.
 */
#include "game/scenes/level/Spawners.h"

#include <algorithm>

#include "game/database/GameDB.h"
#include "game/ext/Random.h"
#include "game/ext/Trace.h"
#include "game/scenes/level/Pickups.h"
#include "game/scenes/level/Scatter.h"
#include "game/scenes/level/terrain/Grid.h"

namespace game {

// Kept out of the unnamed namespace because the header declares it for systemSpawnWave.
struct WaveFacts {
    Spawned kind{};
    SpawnTiming timing;
    Scatter beforeFirst;
    Scatter betweenMembers;
};

namespace {

// The scatters add to the inner distance: {5, 8} adds 5 to 40 in steps of 5, {3, 10} adds 3 to 30
// in steps of 3.
constexpr std::array<WaveFacts, 4> kWaves{{
    {Spawned::Scientist, GameRecord::SPAWN_SCIENTIST, {5, 8}, {5, 8}},
    {Spawned::Assaulter, GameRecord::SPAWN_ASSAULTER, {5, 8}, {5, 8}},
    {Spawned::Berserker, GameRecord::SPAWN_BERSERKER, {5, 12}, {3, 10}},
    {Spawned::Crusher, GameRecord::SPAWN_CRUSHER, {5, 12}, {3, 10}},
}};

struct StandingFacts {
    Spawned kind;
    ActorKind actor;
    int frames;
    std::string_view traceLine;
};

constexpr std::array<StandingFacts, 4> kStanding{{
    {Spawned::Thrower, ActorKind::Thrower, GameRecord::SPAWN_THROWER.TIME, ""},
    {Spawned::Guardian, ActorKind::Guardian, GameRecord::SPAWN_GUARDIAN.TIME, "====SPAWN GUARDIAN"},
    {Spawned::SWAT, ActorKind::SWAT, GameRecord::SPAWN_SWAT.TIME, "====SPAWN SWAT===="},
    {Spawned::Warden, ActorKind::Warden, GameRecord::SPAWN_WARDEN.TIME, "====SPAWN WARDEN===="},
}};

/// The waves, the standing guards and the droper bring in each kind once, in the order of Spawned.
static_assert([] {
    std::array<Spawned, kWaves.size() + kStanding.size() + 1> kinds{};
    auto* next = std::ranges::transform(kWaves, kinds.begin(), &WaveFacts::kind).out;
    *std::ranges::transform(kStanding, next, &StandingFacts::kind).out = Spawned::Droper;
    return kinds == kAll<Spawned>;
}());

/// Each takes three of the twenty sides of the roll, which leaves two for the suit. The deadly bullet is only
/// bought.
constexpr int kDrawSides = 20;
constexpr int kSidesEach = 3;
constexpr std::array kPowerUpDraw{PowerUp::Shield,   PowerUp::Fury,         PowerUp::Magnet,
                                  PowerUp::CallAlly, PowerUp::ScoreBooster, PowerUp::Polymorph,
                                  PowerUp::PowerSuit};
static_assert(namesEachIdOnce(kPowerUpDraw, {PowerUp::DeadlyBullet}));
// Division rounded up: (20 + 2) / 3 is 7, so the last power-up gets the sides left over.
static_assert(kPowerUpDraw.size() == (kDrawSides + kSidesEach - 1) / kSidesEach,
              "each side of the roll draws a power-up, and each power-up has a side");

constexpr Scatter kPowerUpScatter{6, 20};

constexpr double kWaveX = 600;
constexpr double kCarrierX = 510;
// Lines are numbered from 1, so a roll can serve as a line directly.
constexpr int kFloor = 3;

bool allowed(Spawned kind) {
    return stage_spawn_valid[GameDB.STAGE_ACTIVE][kind];
}

constexpr int trapInterval(ActorKind trap) {
    switch (trap) {
        case ActorKind::NeedleTrap: return GameRecord::SPAWN_NEEDLETRAP.TIME;
        case ActorKind::ElectricTrap: return GameRecord::SPAWN_ELECTRICTRAP.TIME;
        case ActorKind::PoisonTrap: return GameRecord::SPAWN_POISONTRAP.TIME;
        default: return GameRecord::SPAWN_MINETRAP.TIME;
    }
}

} // namespace

Spawners::Spawners(TerrainFactory& factory, TerrainGenerator& terrain, const Scenarios& scenarios)
    : factory_(factory), terrain_(terrain), scenarios_(scenarios) {
    static_assert(std::tuple_size_v<decltype(waves_)> == kWaves.size());
    static_assert(std::tuple_size_v<decltype(countertime_spawnstanding)> == kStanding.size());
}

// Once the hero is dead, only traps and the cat army go on. A system that is skipped does not
// count its frames either, so fever time holds back the frame timers of waves, guards, droper and
// traps.
void Spawners::systemSpawn(bool inComboTime) {
    if (GameDB.heroAlive) systemSpawnPowerUp();
    if (GameDB.heroAlive && !inComboTime) {
        for (std::size_t i = 0; i < kWaves.size(); ++i) systemSpawnWave(kWaves[i], waves_[i]);
        systemSpawnStandingGuards();
        systemSpawnDroper();
    }
    if (!inComboTime) systemSpawnTrap();
    systemSpawnCatArmy();
}

void Spawners::scroll(double distance) {
    for (Wave& wave : waves_) {
        // The counters are whole numbers, so the fraction is cut off on each call: 100 less 7.5
        // leaves 92.
        wave.counterdistance = static_cast<int>(wave.counterdistance - distance);
        wave.counterdistance_inner = static_cast<int>(wave.counterdistance_inner - distance);
    }
}

// The roll starts at 1, so limits of 1 and 4 give 2 to 4. Equal limits give just that number, and
// 0 and 0 give an empty group.
int Spawners::drawSize(Spawned kind) const {
    const auto [lower, upper] = scenarios_.limit_spawn[kind];
    return upper > lower ? lower + roll(upper - lower) : lower;
}

void Spawners::systemSpawnPowerUp() {
    if (++countertime_powerup < GameDB.POWERUP_TOTALTIME + powerup_delay) return;
    countertime_powerup = 0;
    // Drawn once per power-up, so the threshold stays put while the counter climbs towards it.
    powerup_delay = kPowerUpScatter.draw();
    SpawnPowerUp();
}

void Spawners::SpawnPowerUp() {
    // Rolls 1 to 3 give index 0, 4 to 6 index 1, and 19 and 20 index 6, the suit. All kinds but
    // the suit share one pickup, so powerup_spawned is what tells them apart.
    powerup_spawned = kPowerUpDraw[(roll(kDrawSides) - 1) / kSidesEach];
    const Pickup& pickup = powerup_spawned == PowerUp::PowerSuit ? kPowerSuitPickup : kItemPickup;
    factory_.createParticle(pickup.kind, pickup.x, pickup.y, 0);
}

// `count` tells the two states apart. At 0, the wave waits for its time or its distance, whichever
// runs out first; above 0, members come by the inner distance alone and countertime rests. Both
// start at 0, so the first call for an allowed kind arms a wave.
void Spawners::systemSpawnWave(const WaveFacts& facts, Wave& wave) {
    if (!allowed(facts.kind)) return;

    if (wave.count > 0) {
        if (wave.counterdistance_inner > 0) return;
        createMember(facts.kind);
        if (--wave.count > 0)
            wave.counterdistance_inner = facts.timing.DISTANCEINNER + facts.betweenMembers.draw();
    } else if (--wave.countertime <= 0 || wave.counterdistance <= 0) {
        // Both clocks are reloaded together, so the one that had not run out cannot arm another
        // wave soon after. If the size drawn is 0, the wait simply begins again.
        wave.countertime = facts.timing.TIME;
        wave.counterdistance = facts.timing.DISTANCE;
        wave.count = drawSize(facts.kind);
        wave.counterdistance_inner = facts.timing.DISTANCEINNER + facts.beforeFirst.draw();
    }
}

void Spawners::createMember(Spawned kind) {
    const auto create = [this](ActorKind actor, int line) {
        factory_.createActor(actor, kWaveX, Actor_Line_PositionY(actor)[line]);
    };
    switch (kind) {
        case Spawned::Scientist:
            return create(roll(2) == 1 ? ActorKind::Scientist : ActorKind::Scientist2, kFloor);
        case Spawned::Assaulter:
            // The last two stages leave the floor to the heavier guards.
            return create(ActorKind::Assaulter, roll(GameDB.STAGE_ACTIVE >= StageId::Stage_4 ? 2 : 3));
        case Spawned::Berserker: return create(ActorKind::Berserker, kFloor);
        default: return create(ActorKind::Crusher, kFloor);
    }
}

void Spawners::systemSpawnStandingGuards() {
    for (std::size_t i = 0; i < kStanding.size(); ++i) {
        const StandingFacts& facts = kStanding[i];
        StandingGuard& order = terrain_.standingGuard(facts.actor);
        // The order of the tests matters: the timer is touched last, so it runs only for a kind
        // the stage allows and only after the previous order has been cleared.
        if (!allowed(facts.kind) || order.spawn || --countertime_spawnstanding[i] > 0) continue;
        countertime_spawnstanding[i] = facts.frames;
        order.count = drawSize(facts.kind);
        order.spawn = true;
        if (!facts.traceLine.empty()) trace("{}", facts.traceLine);
    }
}

// No size is drawn here; Scenarios::setScenario hands the generator the droper's maximum.
void Spawners::systemSpawnDroper() {
    if (!allowed(Spawned::Droper) || terrain_.spawn_droper || --countertime_spawndroper > 0) return;
    countertime_spawndroper = GameDB.SPAWN_DROPER.TIME;
    terrain_.spawn_droper = true;
}

void Spawners::systemSpawnTrap() {
    if (terrain_.spawningtrap || --countertime_spawntrap > 0) return;
    // The wait depends on the trap type the terrain has now. Without a type the timer stays run
    // out, and the next trap is ordered as soon as the flag falls.
    if (terrain_.traptype) countertime_spawntrap = trapInterval(*terrain_.traptype);
    terrain_.spawningtrap = true;
}

// Starting again during a running army reloads both counters, so the time begins anew and does not
// add up.
void Spawners::startCatArmy() {
    terrain_.stage_spawncatarmy_valid = true;
    terrain_.stage_spawncatarmy_level = GameDB.SPAWNCATARMY_LEVEL;
    countertime_spawncatarmy = GameDB.TIME_SPAWNCATARMY_INNER;
    countertime_stage_spawncatarmy_valid = GameDB.TIME_SPAWNCATARMY;
}

void Spawners::systemSpawnCatArmy() {
    if (!terrain_.stage_spawncatarmy_valid) return;

    if (--countertime_spawncatarmy <= 0) {
        const int look = roll(4);
        const int line = roll(3);
        const ActorKind carrier = carrierKind(look, terrain_.stage_spawncatarmy_level);
        // Only hovering carriers use the rolled line; the others enter on the floor.
        factory_.createActor(carrier, kCarrierX,
                             Actor_Line_PositionY(carrier)[isHovering(carrier) ? line : kFloor]);
        countertime_spawncatarmy = GameDB.TIME_SPAWNCATARMY_INNER;
    }
    // Checked after the carrier, so one that is due in the last frame still enters.
    if (--countertime_stage_spawncatarmy_valid <= 0) stopCatArmy();
}

} // namespace game
