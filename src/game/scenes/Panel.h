#pragma once

#include <string_view>

#include "display/AssetManager.h"
#include "display/Button.h"
#include "display/Clip.h"
#include "display/Container.h"
#include "display/Image.h"
#include "display/TextField.h"
#include "game/GlobalScale.h"

namespace game {

/// A group of pictures, buttons, clips and texts: a whole scene, or a part of one that is stacked as a unit.
class Panel : public display::Container {
protected:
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
