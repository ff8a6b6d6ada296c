/*
 * Decides when the next stretch of terrain is due and what it holds, and leaves the placing to
 * layPattern(). The frame step waits until the last column has scrolled to the threshold, then
 * picks a successor by the exit of the pattern before, draws the contents and hands both on. It
 * stores the number it laid, since the next pick starts from that pattern's exit.
 */
#include "game/scenes/level/terrain/TerrainGenerator.h"

#include <algorithm>
#include <span>
#include <utility>

#include "game/database/GameDB.h"
#include "game/ext/Random.h"
#include "game/scenes/level/terrain/Catalogue.h"
#include "game/scenes/level/terrain/Grid.h"

namespace game {
namespace {

/// The next pattern is due when the last column has scrolled to here.
constexpr double kDueAtX = 480;

using enum ActorKind;
using enum PlatformKind;

constexpr ActorKind kNeedles[] = {NeedleTrap};
constexpr ActorKind kTraps3[] = {NeedleTrap, PoisonTrap};
constexpr ActorKind kTraps4[] = {MineTrap, ElectricTrap};
constexpr ActorKind kTraps5[] = {MineTrap, ElectricTrap, PoisonTrap};

constexpr PlatformKind kTiles1[] = {Concrete};
constexpr PlatformKind kTiles2[] = {Light1, Light2, Light3, Light4};
constexpr PlatformKind kTiles3[] = {Grass};
constexpr PlatformKind kTiles4[] = {DarkPurple, DarkBlue, DarkYellow};
constexpr PlatformKind kTiles5[] = {LightGreen, LightRed};

struct StageTerrain {
    const Catalogue* catalogue;
    std::span<const ActorKind> traps;
    std::span<const PlatformKind> tiles;
};

constexpr EnumArray<StageId, StageTerrain> kStages{{
    {&kNormalCatalogue, kNeedles, kTiles1},
    {&kTrapCatalogue, kNeedles, kTiles2},
    {&kTrapCatalogue, kTraps3, kTiles3},
    {&kNormalCatalogue, kTraps4, kTiles4},
    {&kNormal2Catalogue, kTraps5, kTiles5},
}};

// Each place gets a roll of its own, so none, some or all three may win.
std::array<bool, 3> drawEach(const std::array<double, 3>& percentChances) {
    std::array<bool, 3> won{};
    for (std::size_t i = 0; i < won.size(); ++i) won[i] = roll(100) <= percentChances[i];
    return won;
}

} // namespace

// The search is not tested for a miss, hence the demand on the kind. The reference lets a caller
// write its order straight into the array.
StandingGuard& TerrainGenerator::standingGuard(ActorKind kind) {
    return *std::ranges::find(standing, kind, &StandingGuard::kind);
}

void TerrainGenerator::system_createPlatform(TerrainFactory& factory, TerrainOverrides overrides) {
    if (PlatformTypeFlag > kDueAtX) return;

    const Catalogue& catalogue = *kStages[GameDB.STAGE_ACTIVE].catalogue;
    int NextPlatformType = drawFrom(catalogue.successorsOf(catalogue.patterns[CurrentPlatformType].exit()));
    // The teleporter comes second, so the empty pattern wins when both states hold.
    if (overrides.inComboTime) NextPlatformType = kFeverPattern;
    if (overrides.TeleporterExist) NextPlatformType = kEmptyPattern;

    layPattern(factory, catalogue, NextPlatformType, drawContents(), overrides.inComboTime);
    // The last column lies at 550 + 4 * 80 = 870, so the next pattern is due after 390 more units
    // of scrolling.
    PlatformTypeFlag = Column_PositionX(kPatternColumns);
    CurrentPlatformType = NextPlatformType;
}

PatternDraws TerrainGenerator::drawContents() {
    const StageTerrain& stage = kStages[GameDB.STAGE_ACTIVE];
    PatternDraws draws;
    draws.coin = coinKind(numberOf(GameDB.COIN_LEVEL));
    draws.coinGroups = drawEach(GameDB.COINCHANCE);
    // One order serves one pattern: the flag is cleared even if that pattern turns out to have no
    // trap slots.
    if (std::exchange(spawningtrap, false)) draws.trapSlots = drawEach(GameDB.TRAPCHANCE);
    traptype = draws.trap = drawFrom(stage.traps);
    // Otherwise the number of carriers stays 0 and layCatArmy() places none.
    if (stage_spawncatarmy_valid) {
        draws.carrier = carrierKind(roll(4), stage_spawncatarmy_level);
        draws.carriers = roll(3);
    }
    draws.platform = drawFrom(stage.tiles);
    return draws;
}

} // namespace game
