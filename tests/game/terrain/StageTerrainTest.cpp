/*
 * Runs the whole game once per stage and gathers the names of the tile pictures that reach the
 * screen, which must be exactly that stage's own.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "game/database/GameDB.h"
#include "game/objects/Platform.h"
#include "game/scenes/menu/EscapeStart.h"
#include "support/GameDriver.h"

namespace game {
namespace {

TEST(StageTerrain, EachStageScrollsItsOwnTilesOntoTheScreen) {
    const std::pair<StageId, std::set<std::string>> cases[] = {
        {StageId::Stage_1, {"platform_concrete"}},
        {StageId::Stage_2, {"platform_light1", "platform_light2", "platform_light3", "platform_light4"}},
        {StageId::Stage_3, {"platform_grass"}},
        {StageId::Stage_4, {"platform_darkpurple", "platform_darkblue", "platform_darkyellow"}},
        {StageId::Stage_5, {"platform_lightgreen", "platform_lightred"}},
    };
    for (const auto& [stage, expected] : cases) {
        test::GameDriver game;
        game.launch();
        prepareEscape();
        GameDB.GODMODE = true;
        // Set before the level is entered, so that its terrain is built from this stage from the
        // start.
        GameDB.STAGE_ACTIVE = stage;
        game.enter(SceneId::Level);

        std::set<std::string> pictures;
        // Looks once every 60 steps, 3600 steps in all, which must be enough for each of up to
        // four pictures to appear.
        for (int look = 0; look < 60; ++look) {
            game.step(60);
            for (const Platform* tile : game.all<Platform>()) {
                // Tiles are created beyond the right edge, so those that have not scrolled in yet
                // do not count.
                if (!tile->showing() || tile->x > GameDB.GAMEWIDTH) continue;
                pictures.insert(dynamic_cast<display::Image&>(*tile->children().front()).texture()->name);
            }
        }
        EXPECT_EQ(pictures, expected) << "stage " << numberOf(stage);
    }
}

} // namespace
} // namespace game
