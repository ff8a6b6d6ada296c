/*
 * Turns dice throws into presses, slides and releases for the game driver. Each call of fidget()
 * takes the fingers through one frame, and a finger keeps its last point so that its release lands
 * there.
 */
#include "game/play/Fingers.h"

#include "display/Button.h"
#include "display/Clip.h"

namespace test {

void Fingers::fidget(int restlessness, const display::Rect& focus) {
    for (Finger& finger : fingers_) {
        if (!finger.down && dice_.oneIn(restlessness)) {
            finger.at = dice_.oneIn(10) ? anywhere() : anyControl(focus);
            finger.down = true;
            // A long hold outlasts a page change or a pop-up, and so lands on a screen that has moved on.
            finger.framesLeft = dice_.between(0, dice_.anyOf({1, 8, 8, 40, 200}));
            game_.press(finger.at, finger.id);
        }
        if (!finger.down) continue;
        if (dice_.oneIn(100)) game_.move(finger.at = anywhere(), finger.id);
        // The count is tested before it drops: a finger drawn with 0 is pressed and released
        // within this same call, one drawn with 1 is released in the next.
        if (finger.framesLeft-- == 0) lift(finger);
    }
}

void Fingers::liftAll() {
    for (Finger& finger : fingers_) {
        if (finger.down) lift(finger);
    }
}

void Fingers::lift(Finger& finger) {
    finger.down = false;
    game_.release(finger.at, finger.id);
}

/// This includes a border outside the stage.
display::Point Fingers::anywhere() {
    const double x = dice_.between(-10, 460);
    return {x, static_cast<double>(dice_.between(-10, 310))};
}

display::Point Fingers::anyControl(const display::Rect& focus) {
    std::vector<display::DisplayObject*> controls = game_.objects();
    std::erase_if(controls, [](const display::DisplayObject* object) {
        if (!object->visible || !object->touchable || !object->parent() || !object->parent()->touchable)
            return true;
        return !dynamic_cast<const display::Button*>(object) && !dynamic_cast<const display::Clip*>(object);
    });
    // A draw is thrown away if the control is hidden, covered at its centre or, 49 times in 50,
    // outside the focus. The limit of 100 draws keeps a screen with nothing suitable from looping
    // forever; the finger then lands anywhere.
    for (int attempt = 0; attempt < 100 && !controls.empty(); ++attempt) {
        const display::DisplayObject* control = dice_.anyOf(controls);
        const display::Point centre = control->stageBounds().centre();
        if (!focus.contains(centre) && !dice_.oneIn(50)) continue;
        if (control->showing() && game_.hit(centre) == control) return centre;
    }
    return anywhere();
}

} // namespace test
