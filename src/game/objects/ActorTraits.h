#pragma once

#include <initializer_list>
#include <string_view>

#include "game/database/EscapeTuning.h"
#include "game/objects/ActorKind.h"

namespace game {

class ActionSet {
public:
    constexpr ActionSet() = default;
    constexpr ActionSet(std::initializer_list<ActorAction> actions) {
        for (const ActorAction action : actions) members_[action] = true;
    }

    constexpr bool contains(ActorAction action) const { return members_[action]; }

private:
    EnumArray<ActorAction, bool> members_;
};

/// Everything that an actor's kind decides.
struct ActorTraits {
    /// What the names of its clips begin with.
    std::string_view art;
    ActorStats stats;
    /// The kind also returns to this action after an attack.
    ActorAction startAction;
    /// The actions that it has besides.
    ActionSet otherActions;
    /// Its own speed in units a frame, on top of the scrolling.
    double dx = 0;
    /// How far a mirrored clip is moved to the right, so that the figure turns on the spot.
    double mirrorShift = 0;
    /// The frame of the Attack clip on which the shot leaves.
    int releaseFrame = 0;
    /// The frames from one shot until the next attack may start; 0 if time alone does not reload.
    int reloadFrames = 0;

    constexpr bool has(ActorAction action) const {
        return action == startAction || otherActions.contains(action);
    }
};

const ActorTraits& traitsOf(ActorKind kind);

} // namespace game
