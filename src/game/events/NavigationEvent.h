#pragma once

#include "display/Events.h"

namespace game {

/// Only the first three name a scene that is built; the others are merely recorded as the active one.
enum class SceneId { Title, Menu, Level, Ending, Help, Story, Credits, Status };

/// A scene's request for another one. It bubbles up to Game, which switches inside the dispatch.
struct NavigationEvent : display::Event {
    explicit NavigationEvent(SceneId target) : id(target) {}

    SceneId id;
};

} // namespace game
