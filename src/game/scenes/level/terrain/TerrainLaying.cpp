/*
 * Turns a pattern and its draws into calls on the factory. The pattern says where things may
 * stand, the draws say which places are filled and with what, and the grid turns columns and lines
 * into coordinates. layPattern() runs the steps in a fixed order, from the tiles to the Droper,
 * and lets fever time replace or drop some of them. The orders for guards and the Droper come from
 * the generator's own fields, not from the draws.
 */
#include <algorithm>
#include <span>
#include <string_view>

#include "game/ext/Random.h"
#include "game/scenes/level/terrain/Catalogue.h"
#include "game/scenes/level/terrain/Grid.h"
#include "game/scenes/level/terrain/TerrainGenerator.h"

namespace game {
namespace {

/// Coins and carriers come in threes, the middle one first.
constexpr double kGroupOffsets[] = {-40, -60, -20};
constexpr double kStandOffset = -30;
constexpr double kDroperX = 500;

// The shift from the column's X depends on the kind of trap: a MineTrap in column 2 lands at 630 -
// 25 = 605.
constexpr double traptype_modX(ActorKind trap) {
    switch (trap) {
        case ActorKind::MineTrap: return -25;
        case ActorKind::ElectricTrap: return -31;
        case ActorKind::PoisonTrap: return -12;
        default: return -20;
    }
}

/// The coins of fever time. A digit is the line of the coin at that place, from left to right.
// clang-format off
constexpr std::string_view kComboArrangements[] = {
    "11111.22222",
    "22222.11111",
    "22222.33333",
    "33333.22222",
    "11111111111",
    "22222222222",
    "33333333333",
    "111222333..",
    "333222111..",
};
// clang-format on
/// From the middle to the left, and then to the right.
constexpr int kComboLayingOrder[] = {5, 4, 3, 2, 1, 0, 6, 7, 8, 9, 10};
constexpr double kComboFirstX = 520;
constexpr double kComboSpacing = 30;

// The height is looked up by kind, so that actors of different sizes all stand on the line.
void layActor(TerrainFactory& factory, ActorKind kind, Slot slot, double offsetX) {
    factory.createActor(kind, Column_PositionX(slot.column) + offsetX, Actor_Line_PositionY(kind)[slot.line]);
}

void layTiles(TerrainFactory& factory, const Pattern& pattern, TileOrder order, PlatformKind kind) {
    for (int i = 0; i < 2 * kPatternColumns; ++i) {
        const Slot slot = order == TileOrder::ByColumn
                              ? Slot{i / 2 + 1, i % 2 + 1}
                              : Slot{i % kPatternColumns + 1, i / kPatternColumns + 1};
        if (!pattern.hasTile(slot)) continue;
        factory.createPlatform(kind, Column_PositionX(slot.column), Line_PositionY[slot.line]);
    }
}

void layTraps(TerrainFactory& factory, const Slots& slots, const PatternDraws& draws) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (draws.trapSlots[i]) layActor(factory, draws.trap, slots[i], traptype_modX(draws.trap));
    }
}

// Group i belongs to slot i. A slot at 4/2 has its column at 790, so its coins lie at 750, 730 and
// 770, all at height 177.
void layCoinGroups(TerrainFactory& factory, const Slots& slots, const PatternDraws& draws) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!draws.coinGroups[i]) continue;
        const auto [column, line] = slots[i];
        for (const double offset : kGroupOffsets) {
            factory.createParticle(draws.coin, Column_PositionX(column) + offset, Coin_Line_PositionY[line],
                                   0);
        }
    }
}

// Every arrangement must have eleven characters, because the laying order visits places 0 to 10;
// dots fill up the short ones. Place 5 lies at 520 + 5 * 30 = 670, and a digit 1 there gives
// height 122.
void layComboCoins(TerrainFactory& factory, ParticleKind coin) {
    const std::string_view lines = drawFrom(kComboArrangements);
    for (const int place : kComboLayingOrder) {
        if (lines[place] == '.') continue;
        factory.createParticle(coin, kComboFirstX + kComboSpacing * place,
                               Coin_Line_PositionY[lines[place] - '0'], 0);
    }
}

// The number of carriers may not exceed the three group offsets.
void layCatArmy(TerrainFactory& factory, const Slots& slots, const PatternDraws& draws) {
    for (const Slot slot : slots) {
        for (int i = 0; i < draws.carriers; ++i) layActor(factory, draws.carrier, slot, kGroupOffsets[i]);
    }
}

// Each kind counts from the first stand again and gets no more places than the pattern has. The
// spawn flag stays up, so the same order holds for later patterns too.
void layGuards(TerrainFactory& factory, const Slots& slots, std::span<const StandingGuard> guards) {
    for (const StandingGuard& guard : guards) {
        if (!guard.spawn) continue;
        const int count = std::min(guard.count, static_cast<int>(slots.size()));
        for (int i = 0; i < count; ++i) layActor(factory, guard.kind, slots[i], kStandOffset);
    }
}

} // namespace

void TerrainGenerator::layPattern(TerrainFactory& factory, const Catalogue& catalogue, int number,
                                  const PatternDraws& draws, bool inComboTime) {
    const Pattern& pattern = catalogue.patterns[number];
    const bool fever = inComboTime && number == kFeverPattern;
    // Combo coins also displace the guards further down, but the cat army is laid all the same.
    const bool comboCoins = fever && catalogue.comboCoinsInFever;

    layTiles(factory, pattern, catalogue.tileOrder, draws.platform);
    layTraps(factory, pattern.traps, draws);
    if (comboCoins) {
        layComboCoins(factory, draws.coin);
    } else {
        layCoinGroups(factory, pattern.coins, draws);
    }
    layCatArmy(factory, pattern.catArmy, draws);
    if (!comboCoins) layGuards(factory, pattern.stands, standing);
    // If this test fails, the request for a Droper stays up for a later pattern.
    if (pattern.hasDroperPlace() && (!fever || catalogue.droperInFever)) layDroper(factory);
}

// The request is used up even when the limit keeps a Droper from being created. The stands only
// decide whether there is a place; the Droper itself appears at a fixed point.
void TerrainGenerator::layDroper(TerrainFactory& factory) {
    if (spawn_droper && count_spawndroper < limit_max_spawndroper) {
        factory.createActor(ActorKind::Droper, kDroperX, Droper_PositionY);
        ++count_spawndroper;
    }
    spawn_droper = false;
}

} // namespace game
