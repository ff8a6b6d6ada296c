#pragma once

#include "display/AssetManager.h"

namespace game {

// The level scene fills and purges these; the level objects and the panels fetch their art from them.
inline display::AssetManager assets_level_hero;
inline display::AssetManager assets_level_actor;
inline display::AssetManager assets_level_ui;
inline display::AssetManager assets_level_background;

} // namespace game
