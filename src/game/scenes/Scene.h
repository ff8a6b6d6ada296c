#pragma once

#include "game/events/NavigationEvent.h"
#include "game/scenes/Panel.h"

namespace game {

/// The life cycle that every scene and panel shares: construct, LoadScene, add to the stage, purgeScene.
class Scene : public Panel {
public:
    virtual void LoadScene() = 0;

    /// Disposes of the scene with all its children and handlers. A scene releases anything else it holds,
    /// such as its asset managers, in onDisposed(), which also runs when the program ends.
    void purgeScene() { dispose(); }

    void disposeTemporarily() { visible = false; }

    /// The switch is over when this returns and the scene is disposed of, so the caller must return too.
    void changeScene(SceneId id) { dispatchEvent(NavigationEvent(id)); }

protected:
    virtual void onEnterFrame() {}
    /// Buttons and touches of every descendant arrive here.
    virtual void onButtonClick(const display::Button& /*button*/) {}
    virtual void onTouch(const display::TouchEvent& /*touch*/) {}

    /// Registers the three handlers above.
    void onAddedToStage() override;
};

} // namespace game
