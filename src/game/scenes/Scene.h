#pragma once

#include <string_view>

#include "display/AssetManager.h"
#include "display/Button.h"
#include "display/Clip.h"
#include "display/Container.h"
#include "display/Image.h"
#include "display/TextField.h"
#include "game/events/NavigationEvent.h"

namespace game {

/// Art is made at twice the logical size.
inline constexpr double GlobalScale = 0.5;

/// The life cycle that every scene and panel shares: construct, LoadScene, add to the stage, purgeScene.
class Scene : public display::Container {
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

    /// Raises a child above the others. One that was never built is skipped.
    static void arrange_BringToFront(display::DisplayObject* child);

    /// These add a child on top. Art is drawn at GlobalScale, a button keeps its size when pressed, and a
    /// clip is put on the clock, playing and looping.
    display::Image* addImage(const display::AssetManager& assets, std::string_view name,
                             display::Point at = {});
    display::Button* addButton(const display::AssetManager& assets, std::string_view name,
                               display::Point at = {});
    display::Clip* addClip(const display::AssetManager& assets, std::string_view prefix, int framesPerSecond,
                           display::Point at = {});
    display::TextField* addText(display::Size box, std::string_view text, const display::TextStyle& style,
                                display::Point at = {}, double scale = 1);
};

} // namespace game
