/*
 * Adds the pieces of a menu page to the scene, each placed relative to the builder's origin and
 * passed through withAlpha(). A few basic methods call the scene, and the rest combine them into
 * status bars, badges, hero cards and clips. The order of the calls is the order in which the
 * objects join the scene, which matters where pieces share a place.
 */
#include "game/scenes/menu/Builder.h"

#include "game/database/NameListDB.h"
#include "game/objects/Hero.h"

namespace game {

using namespace menu;

// Takes no touches, so it cannot keep a tap from a button beneath it; cover() leaves touch as it
// is.
Image* MenuScene::Builder::picture(std::string_view name, Point at) const {
    Image* image = cover(name, at);
    image->touchable = false;
    return image;
}

Image* MenuScene::Builder::cover(std::string_view name, Point at) const {
    return withAlpha(scene_.addImage(assets_menu, name, origin_ + at));
}

Button* MenuScene::Builder::button(std::string_view name, Point at) const {
    return withAlpha(scene_.addButton(assets_menu, name, origin_ + at));
}

// Only the style of the spot is used, so its first two arguments stay empty.
Button* MenuScene::Builder::labelledButton(std::string_view name, Point at, double size, std::uint32_t color,
                                           std::string_view label) const {
    Button* added = button(name, at);
    // Gold needs an outline to stand out from a lit key.
    const TextSpot spot = pageText({}, {}, size).coloured(color);
    added->addLabel(label, (color == COLOR_GOLD ? spot.outlined() : spot).style);
    return added;
}

Clip* MenuScene::Builder::loop(std::string_view prefix, Point at, int framesPerSecond) const {
    return withAlpha(scene_.addClip(assets_menu, prefix, framesPerSecond, origin_ + at));
}

Clip* MenuScene::Builder::stoppedClip(std::string_view prefix, Point at) const {
    Clip* clip = loop(prefix, at);
    clip->stop();
    return clip;
}

// It comes back hidden and stopped, so the caller has to show it as well as start it.
Clip* MenuScene::Builder::oneShot(std::string_view prefix, Point at) const {
    Clip* clip = stoppedClip(prefix, at);
    clip->loop = false;
    clip->visible = false;
    return clip;
}

TextField* MenuScene::Builder::text(const TextSpot& spot, std::string_view words) const {
    return withAlpha(scene_.addText(spot.box, words, spot.style, origin_ + spot.at, spot.scale));
}

// Both sets use the same places. The half icons are all added before the full ones, so each full
// icon joins the scene after the half icon it shares a place with.
StatusBar MenuScene::Builder::statusBar(std::string_view half, std::string_view full, Point at) const {
    const layout::Row places{at, layout::kStatusIconStep};
    StatusBar bar;
    for (std::size_t i = 0; i < bar.half.size(); ++i) bar.half[i] = picture(half, places[i]);
    for (std::size_t i = 0; i < bar.full.size(); ++i) bar.full[i] = picture(full, places[i]);
    return bar;
}

// Braced initialisers run from left to right, so the empty gauge is added first, then the level,
// then the full gauge. The level goes through from() because text() takes its place from the spot
// alone.
Badge MenuScene::Builder::badge(PowerUp type, Point at) const {
    return {.empty = picture(NameListDB::menuPowerUpGauge(type, false), at),
            .level = from(at).text(layout::kBadgeLevel, "1"),
            .max = picture(NameListDB::menuPowerUpGauge(type, true), at)};
}

Image* MenuScene::Builder::heroCard(HeroId hero) const {
    return picture(NameListDB::menuCharacter(hero), layout::kHeroCards[indexOf(hero)]);
}

Button* MenuScene::Builder::heroCardButton(HeroId hero) const {
    // It never becomes opaque: the picture only lends it a size.
    Button* area = button(NameListDB::UI_MENU_BTN_UPGRADE_OFF, layout::kHeroCards[indexOf(hero)]);
    area->setScale(layout::kHeroCardTouchScale);
    return area;
}

// The clip is stopped on its return, so the hero does not run until the caller starts it.
Clip* MenuScene::Builder::runningHero(Costume costume, Point at, double scale) const {
    Clip* clip = stoppedClip(clipOf(costume, HeroAction::Run), at);
    clip->setScale(scale);
    return clip;
}

} // namespace game
