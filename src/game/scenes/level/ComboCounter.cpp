/*
 * Turns hits in a row into a gauge and, at GameDB.COMBOTIMEHIT, into a timed fever with banners
 * and a flash. addHit raises the count and restarts the gauge's countdown, and animate, called
 * once a frame, runs that countdown and the fever's own timer. The two are independent: the gauge
 * may fade and clear the count while the fever goes on.
 */
#include "game/scenes/level/ComboCounter.h"

#include <cmath>

#include <fmt/core.h>

#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/scenes/level/Clips.h"
#include "game/scenes/level/TextStyles.h"

namespace game {
namespace {

constexpr int kFadeFrames = 20;
constexpr double kFadeStep = 1.0 / kFadeFrames;
constexpr display::Point kGaugeAt{155, 273};
constexpr display::Point kTextAt{185, 260};
constexpr display::Point kBannerAt{140, 0};

} // namespace

ComboCounter::ComboCounter() {
    combocounterempty = addWaitingClip(*this, NameListDB::UI_COMBOCOUNTEREMPTY, kGaugeAt, Playback::Still);
    combocounterfull = addWaitingClip(*this, NameListDB::UI_COMBOCOUNTERFULL, kGaugeAt, Playback::Repeat);
    textfield_combocounter =
        addText({80, 40}, "", overlayStyle(11, display::HAlign::Center, display::VAlign::Top), kTextAt);
    textfield_combocounter->visible = false;
    textcombotime_start =
        addWaitingClip(*this, NameListDB::UI_TEXTCOMBOTIME_START, kBannerAt, Playback::Once);
    textcombotime_middle =
        addWaitingClip(*this, NameListDB::UI_TEXTCOMBOTIME_MIDDLE, kBannerAt, Playback::Repeat);
    textcombotime_end = addWaitingClip(*this, NameListDB::UI_TEXTCOMBOTIME_END, kBannerAt, Playback::Once);
    comboflash = addWaitingClip(*this, NameListDB::UI_COMBOFLASH, {}, Playback::Repeat);
    // addWaitingClip has applied GlobalScale, which the flash does not use.
    comboflash->setScale(1);
}

bool ComboCounter::addHit() {
    if (inComboTime) return false;
    ++combohit;
    // Both gauges go first, so that the partly filled one does not stay visible under the full
    // one. A first hit shows no gauge and leaves the countdown alone.
    hideGauges();
    if (combohit < 2) return false;

    if (combohit < GameDB.COMBOTIMEHIT) {
        const double share = static_cast<double>(combohit) / GameDB.COMBOTIMEHIT;
        combocounterempty->setCurrentFrame(
            static_cast<int>(std::ceil(share * combocounterempty->numFrames())));
        showGauge(*combocounterempty, GameDB.DELAYCOMBOCOUNTER);
        return false;
    }

    inComboTime = true;
    timeinComboTime = GameDB.TIMECOMBOTIME;
    showGauge(*combocounterfull, GameDB.DELAYCOMBOCOUNTERFULL);
    combocounterfull->play();
    showAndPlay(*comboflash);
    replay(*textcombotime_start);
    return true;
}

void ComboCounter::resetComboCounter() {
    combohit = 0;
    // Jumps straight to the fade, so a visible gauge dims away over the next 20 frames instead of
    // vanishing.
    countertime_delaycombocounter = kFadeFrames;
}

void ComboCounter::showGauge(display::Clip& gauge, int frames) {
    countertime_delaycombocounter = frames;
    gauge.visible = textfield_combocounter->visible = true;
    gauge.alpha = textfield_combocounter->alpha = 1;
    textfield_combocounter->setText(fmt::format("{} HITS", combohit));
}

void ComboCounter::hideGauges() {
    combocounterempty->visible = combocounterfull->visible = textfield_combocounter->visible = false;
}

bool ComboCounter::animate() {
    animateGauges();
    const bool feverEnds = inComboTime && animateFever();
    // This stands outside animateFever because the end banner plays after inComboTime has been
    // cleared.
    putAwayAtEnd(*textcombotime_end);
    return feverEnds;
}

void ComboCounter::animateGauges() {
    if (countertime_delaycombocounter <= 0) return;
    if (--countertime_delaycombocounter > kFadeFrames) return;
    // The last 20 counts are the fade: 20 gives an alpha of 1, 10 gives 0.5 and 0 gives 0.
    combocounterempty->alpha = combocounterfull->alpha = textfield_combocounter->alpha =
        countertime_delaycombocounter * kFadeStep;
    if (countertime_delaycombocounter > 0) return;
    combocounterfull->stop();
    hideGauges();
    combohit = 0;
}

bool ComboCounter::animateFever() {
    // The fever has to outlast the start banner, since this is the one place that puts the banner
    // away.
    if (putAwayAtEnd(*textcombotime_start)) replay(*textcombotime_middle);
    if (--timeinComboTime > 0) return false;
    stopAndHide(*textcombotime_middle);
    replay(*textcombotime_end);
    stopAndHide(*comboflash);
    inComboTime = false;
    return true;
}

void ComboCounter::setFrozen(bool frozen) {
    // The partly filled gauge is left out because it never plays; addHit picks its frame.
    for (display::Clip* clip :
         {comboflash, combocounterfull, textcombotime_start, textcombotime_middle, textcombotime_end}) {
        // The qualifier is needed, as the member of the same name hides the free function.
        game::setFrozen(*clip, frozen);
    }
}

} // namespace game
