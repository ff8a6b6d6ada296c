/*
 * Turns touches into held flags and draws the cooldown gauges. onTouch passes each touch to the
 * four hold buttons and reports a pause request, while the flags stay set between touches for
 * other code to read on each frame. The locks in GameDB stop a press from starting but never stop
 * a release.
 */
#include "game/scenes/level/Controls.h"

#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/objects/LevelAssets.h"

namespace game {
namespace {

using display::TouchPhase;

void hold(HoldButton& button, const display::TouchEvent& touch, bool allowed) {
    if (touch.target != button.clip) return;
    if (touch.phase == TouchPhase::Began && allowed) button.pushed = true;
    if (touch.phase == TouchPhase::Ended) button.pushed = false;
}

} // namespace

bool ActionButton::charge(int frames) {
    if (countertime_cooldown >= frames) return false;
    // The cast matters: whole-number division would give 0 until the gauge is full. With 200
    // frames and a clip of 40, the 50th call gives 0.25 and picture 10.
    const double share = static_cast<double>(++countertime_cooldown) / frames;
    clip->setCurrentFrame(static_cast<int>(share * clip->numFrames()));
    return true;
}

void ActionButton::empty() {
    countertime_cooldown = 0;
    clip->setCurrentFrame(0);
}

Controls::Controls() {
    const auto addControl = [this](std::string_view name, display::Point at) {
        display::Clip* clip = addClip(assets_level_ui, name, 60, at);
        clip->stop();
        return clip;
    };
    btn_pause = addControl(NameListDB::UI_BTN_PAUSE, {55, 260});
    btn_jumpup.clip = addControl(NameListDB::UI_BTN_ARROW, {5, 195});
    btn_jumpdown.clip = addControl(NameListDB::UI_BTN_ARROW, {5, 295});
    // The negative scale turns the same arrow picture upside down.
    btn_jumpdown.clip->scaleY = -GlobalScale;
    btn_action1.clip = addControl(NameListDB::UI_BTN_ACTION1, {385, 250});
    btn_action2.clip = addControl(NameListDB::UI_BTN_ACTION2, {320, 250});

    btn_action3_special = addClip(assets_level_ui, NameListDB::UI_BTN_ACTION3_SPECIAL, 40, {317, 240});
    btn_action3_special->touchable = false;
    btn_action3_special->loop = false;
    // Parked on its last frame without looping, the glow does not play until chargeSpecialPower
    // rewinds it.
    btn_action3_special->setCurrentFrame(btn_action3_special->numFrames() - 1);
}

bool Controls::onTouch(const display::TouchEvent& touch, bool live) {
    hold(btn_jumpup, touch, live && !GameDB.MOVELOCKED);
    hold(btn_jumpdown, touch, live && !GameDB.MOVELOCKED);
    hold(btn_action1, touch, live && !GameDB.SHOTLOCKED);
    hold(btn_action2, touch, live && !GameDB.SHOTLOCKED);
    return touch.target == btn_pause && onPauseTouch(touch, live && GameDB.FIRSTTIMEPLAY_TUTORIAL_FINISHED);
}

bool Controls::onPauseTouch(const display::TouchEvent& touch, bool live) {
    if (touch.phase == TouchPhase::Began && live) btn_pause->setCurrentFrame(1);
    if (touch.phase != TouchPhase::Ended) return false;
    btn_pause->setCurrentFrame(0);
    // The pause is asked for on release, so a cancelled touch restores the picture but does not
    // pause.
    return live && !touch.cancelled;
}

void Controls::releaseAll() {
    // A finger still down does not push again until it is lifted, because hold sets the flag only
    // when a touch begins.
    btn_jumpup.pushed = btn_jumpdown.pushed = btn_action1.pushed = btn_action2.pushed = false;
}

void Controls::chargeSpecialPower() {
    if (!btn_action2.charge(GameDB.COOLDOWN_ACTION2)) return;
    // The count passes this value once in each charge, so the glow starts once, one frame before
    // the gauge is full.
    if (btn_action2.countertime_cooldown == GameDB.COOLDOWN_ACTION2 - 1) {
        btn_action3_special->setCurrentFrame(0);
    }
}

void Controls::showSpecialPower(bool shown) {
    btn_action2.clip->visible = btn_action3_special->visible = shown;
}

} // namespace game
