/*
 * Connects a scene's frame, button and touch events to its virtual handlers once it joins the
 * stage.
 */
#include "game/scenes/Scene.h"

namespace game {

void Scene::onAddedToStage() {
    setFrameHandler([this] { onEnterFrame(); });
    addEventListener<display::TriggeredEvent>(
        [this](const display::TriggeredEvent& event) { onButtonClick(*event.target); });
    addEventListener<display::TouchEvent>([this](const display::TouchEvent& touch) { onTouch(touch); });
}

} // namespace game
