/*
 * Names the kinds of tile that a Platform can be.
 */
#pragma once

#include "game/database/Ids.h"

namespace game {

GAME_IDS(PlatformKind, Concrete, Grass, Light1, Light2, Light3, Light4, DarkPurple, DarkBlue, DarkYellow,
         LightRed, LightGreen);

} // namespace game
