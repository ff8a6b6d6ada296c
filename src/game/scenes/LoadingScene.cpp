#include "game/scenes/LoadingScene.h"

#include "game/Fonts.h"
#include "game/Game.h"
#include "game/database/NameListDB.h"
#include "game/database/TextDB.h"
#include "game/ext/Online.h"
#include "game/ext/Random.h"

namespace game {
namespace {

/// In each cycle the tip fades in quickly, stays, and fades out slowly until the cycle ends.
constexpr int kCycleFrames = 100;
constexpr int kFadeInFrom = 10;
constexpr int kFadeInTo = 20;
constexpr double kFadeInStep = 0.1;
constexpr int kFadeOutFrom = 80;
constexpr double kFadeOutStep = 0.05;
constexpr int kCyclesPerTip = 3;
/// The first cycle starts past its fade-in, so that even a brief load shows a readable tip.
constexpr int kFirstCycleStart = 70;

constexpr int kBarRate = 40;
constexpr display::TextStyle kTipStyle{
    .font = kMyriadPro, .size = 10, .color = 0xFFFFFF, .bold = true, .vAlign = display::VAlign::Top};

} // namespace

void LoadingScene::Initialize() {
    drawScreen();
    countertime_text = kFirstCycleStart;
    counter_cycles = 0;
    visible = true;
    showBanner();
    drawTip();
}

void LoadingScene::drawScreen() {
    addImage(Game::assets_loading, NameListDB::UI_BG_PRELOADER);
    addClip(Game::assets_loading, NameListDB::UI_PRELOADER, kBarRate, {116, 258});
    textfield_tip =
        addText({390, 50}, "Populating with ghosts and other cute things...", kTipStyle, {30, 240});
}

void LoadingScene::drawTip() {
    textfield_tip->setText(drawFrom(TextDB::LOADING_TIPS));
}

void LoadingScene::onEnterFrame() {
    if (!visible || !textfield_tip) return;

    ++countertime_text;
    if (countertime_text >= kFadeInFrom && countertime_text <= kFadeInTo) textfield_tip->alpha += kFadeInStep;
    if (countertime_text >= kFadeOutFrom) textfield_tip->alpha -= kFadeOutStep;
    if (countertime_text < kCycleFrames) return;

    countertime_text = 0;
    counter_cycles = (counter_cycles + 1) % kCyclesPerTip;
    if (counter_cycles == 0) drawTip();
}

} // namespace game
