/*
 * Builds the children of a panel. Each helper creates the object through add(), which puts it on
 * top, and lets placed() set its position and scale, so the order of calls is the stacking order.
 * Art gets GlobalScale, while a text takes the scale its caller passes.
 */
#include "game/scenes/Panel.h"

namespace game {
namespace {

// Returns the pointer with its own type, so a helper can create, place and return a child in one
// expression.
template <class T>
T* placed(T* object, display::Point at, double scale) {
    object->setPosition(at);
    object->setScale(scale);
    return object;
}

} // namespace

void Panel::arrange_BringToFront(display::DisplayObject* child) {
    if (child) child->bringToFront();
}

display::Image* Panel::addImage(const display::AssetManager& assets, std::string_view name,
                                display::Point at) {
    return placed(add<display::Image>(assets.getTexture(name)), at, GlobalScale);
}

display::Button* Panel::addButton(const display::AssetManager& assets, std::string_view name,
                                  display::Point at) {
    auto* button = placed(add<display::Button>(assets.getTexture(name)), at, GlobalScale);
    // A caller that wants the button to shrink sets this again afterwards, as GameOverScene does.
    button->scaleWhenDown = 1;
    return button;
}

display::Clip* Panel::addClip(const display::AssetManager& assets, std::string_view prefix,
                              int framesPerSecond, display::Point at) {
    auto* clip = placed(add<display::Clip>(assets.getTextures(prefix), framesPerSecond), at, GlobalScale);
    clip->addToClock();
    return clip;
}

display::TextField* Panel::addText(display::Size box, std::string_view text, const display::TextStyle& style,
                                   display::Point at, double scale) {
    return placed(add<display::TextField>(box, text, style), at, scale);
}

} // namespace game
