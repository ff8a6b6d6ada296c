/*
 * Builds one table at compile time with a row of traits for each actor kind, and traitsOf() hands
 * out references into it. Rows for the carriers are computed from their position in ActorKind; the
 * rest are copied from kUncarried by index. The rows of kUncarried must therefore stand in the
 * order of ActorKind: the static_assert compares only their number, not their order.
 */
#include "game/objects/ActorTraits.h"

namespace game {
namespace {

using enum ActorAction;
using Tuning = EscapeTuning;

// Idle is left out because it is the start action of both scientists, which ActorTraits::has()
// accepts by itself.
constexpr ActionSet kScientist{Idle2, Idle3, Shock, Walk, Run, Dead};

// For catarmy2_Coin3 the look is 2 and the load 3, so the row gets the art "catarmy2", the start
// action Coin3 and, as look 2 hovers, a speed of -0.2.
constexpr ActorTraits carrier(ActorKind kind) {
    constexpr std::string_view kLooks[] = {"catarmy1", "catarmy2", "catarmy3", "catarmy4"};
    constexpr ActorAction kLoads[] = {Coin1, Coin2, Coin3, Coin4};
    return {kLooks[carrierLook(kind) - 1],
            {1, 0},
            kLoads[carrierChips(kind) - 1],
            {Idle},
            isHovering(kind) ? -0.2 : 0};
}

/// The kinds before the carriers, whose traits differ only by their look and load.
// clang-format off
constexpr ActorTraits kUncarried[] = {
    // art           stats                       start  others          dx    mirror release reload
    {"Assaulter",    Tuning::ACTOR_ASSAULTER,    Run,   {Dead},         -1.6},
    {"Berserker",    Tuning::ACTOR_BERSERKER,    Run,   {Dead},         -2.5},
    {"Crusher",      Tuning::ACTOR_CRUSHER,      Run,   {Dead},         -1},
    {"Droper",       Tuning::ACTOR_DROPER,       Run,   {Attack, Dead}, -1,   35,    10},
    {"Guardian",     Tuning::ACTOR_GUARDIAN,     Idle,  {Dead}},
    {"Thrower",      Tuning::ACTOR_THROWER,      Idle,  {Attack, Dead}, 0,    0,     13},
    {"SWAT",         Tuning::ACTOR_SWAT,         Idle,  {Attack, Dead}, 0,    0,     4,      60},
    {"PatrolBot",    Tuning::ACTOR_PATROLBOT,    Run,   {Attack, Dead}, 0,    30,    8,      30},
    {"Warden",       Tuning::ACTOR_WARDEN,       Idle,  {Attack, Dead}, 0,    0,     10},
    {"NeedleTrap",   Tuning::ACTOR_NEEDLETRAP,   Idle,  {Attack}},
    {"ElectricTrap", Tuning::ACTOR_ELECTRICTRAP, Idle,  {}},
    {"PoisonTrap",   Tuning::ACTOR_POISONTRAP,   Empty, {Full}},
    {"MineTrap",     Tuning::ACTOR_MINETRAP,     Idle,  {Dead}},
    {"Scientist",    Tuning::ACTOR_SCIENTIST,    Idle,  kScientist,     0.5,  26},
    {"Scientist2",   Tuning::ACTOR_SCIENTIST,    Idle,  kScientist,     0.5,  26},
};
// clang-format on
static_assert(std::size(kUncarried) == indexOf(ActorKind::catarmy1_Coin1),
              "one row for each kind but the carriers");

constexpr auto kTraits = [] {
    EnumArray<ActorKind, ActorTraits> table;
    for (const ActorKind kind : kAll<ActorKind>) {
        // The carrier test also keeps the index within kUncarried, which ends just before the
        // first carrier.
        table[kind] = isCarrier(kind) ? carrier(kind) : kUncarried[indexOf(kind)];
    }
    return table;
}();

} // namespace

const ActorTraits& traitsOf(ActorKind kind) {
    // The table lives as long as the program, so a caller may keep the reference, as Particle does
    // with its own traits.
    return kTraits[kind];
}

} // namespace game
