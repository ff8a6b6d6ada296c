#include "game/objects/ActorTraits.h"

namespace game {
namespace {

using enum ActorAction;
using Tuning = EscapeTuning;

constexpr ActionSet kScientist{Idle2, Idle3, Shock, Walk, Run, Dead};

constexpr ActorTraits carrier(ActorKind kind) {
    constexpr std::string_view kLooks[] = {"catarmy1", "catarmy2", "catarmy3", "catarmy4"};
    constexpr ActorAction kLoads[] = {Coin1, Coin2, Coin3, Coin4};
    return {kLooks[carrierLook(kind) - 1],
            {1, 0},
            kLoads[carrierChips(kind) - 1],
            {Idle},
            isHovering(kind) ? -0.2 : 0};
}

constexpr auto kTraits = [] {
    // clang-format off
    EnumArray<ActorKind, ActorTraits> table{{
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
    }};
    // clang-format on
    for (const ActorKind kind : kAll<ActorKind>) {
        if (isCarrier(kind)) table[kind] = carrier(kind);
    }
    return table;
}();

} // namespace

const ActorTraits& traitsOf(ActorKind kind) {
    return kTraits[kind];
}

} // namespace game
