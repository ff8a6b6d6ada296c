/*
 * Builds a platform tile: one picture for its kind, a collision shadow at the same position and
 * the number of its line.
 */
#include "game/objects/Platform.h"

#include "game/database/NameListDB.h"
#include "game/objects/Art.h"
#include "game/objects/LevelAssets.h"

namespace game {
namespace {

// Names are matched by position, so they must follow the order of PlatformKind.
constexpr EnumArray<PlatformKind, NameListDB::Name> kNames{{"Concrete", "Grass", "Light1", "Light2", "Light3",
                                                            "Light4", "DarkPurple", "DarkBlue", "DarkYellow",
                                                            "LightRed", "LightGreen"}};

} // namespace

std::string pictureOf(PlatformKind kind) {
    return NameListDB::platformPicture(kNames[kind]);
}

Platform::Platform(PlatformKind kind, int line, display::Point position)
    : LINE(line), shadow(ShadowKind::Platform, position) {
    setPosition(position);
    touchable = false;
    // The background assets must be loaded by now, as the picture is fetched during construction.
    placeArt(*add<display::Image>(assets_level_background.getTexture(pictureOf(kind))));
}

} // namespace game
