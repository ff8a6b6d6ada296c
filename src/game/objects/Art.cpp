/*
 * Scales and places pictures for the level objects, and builds their clips on top of that.
 */
#include "game/objects/Art.h"

#include <cmath>

#include "display/Clock.h"

namespace game {

void placeArt(display::Image& art, display::Point offset) {
    const display::Size size = art.texture()->size;
    // Rounding up keeps the position whole for a whole offset: a texture 75 wide gives 37.5, so x
    // is offset.x - 38.
    art.x = offset.x - std::ceil(size.width / 2);
    art.y = offset.y - std::ceil(size.height / 2);
    art.setScale(GlobalScale);
}

display::Clip* addClip(display::Container& owner, const display::AssetManager& assets,
                       std::string_view prefix, Playback playback, display::Point offset) {
    auto* clip = owner.add<display::Clip>(assets.getTextures(prefix), display::kFramesPerSecond);
    placeArt(*clip, offset);
    stopAndHide(*clip);
    clip->loop = playback != Playback::Once;
    // A Still clip stays off the clock, so showAndPlay() can show it without setting it in motion.
    if (playback != Playback::Still) clip->addToClock();
    return clip;
}

} // namespace game
