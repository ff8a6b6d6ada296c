#include "game/scenes/LoadingScene.h"

#include "game/Fonts.h"
#include "game/Game.h"
#include "game/database/NameListDB.h"
#include "game/database/TextDB.h"
#include "game/ext/Online.h"
#include "game/ext/Random.h"

namespace game {
namespace {

constexpr int kCycleFrames = 100;
constexpr int kCyclesPerTip = 3;
/// The first cycle starts past its fade-in, so that even a brief load shows a readable tip.
constexpr int kFirstCycleStart = 70;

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
    addClip(Game::assets_loading, NameListDB::UI_PRELOADER, 40, {116, 258});
    textfield_tip =
        addText({390, 50}, "Populating with ghosts and other cute things...", kTipStyle, {30, 240});
}

void LoadingScene::drawTip() {
    textfield_tip->setText(TextDB::LOADING_TIPS[roll(TextDB::LOADING_TIPS.size()) - 1]);
}

void LoadingScene::onEnterFrame() {
    if (!visible || !textfield_tip) return;

    ++countertime_text;
    if (countertime_text >= 10 && countertime_text <= 20) textfield_tip->alpha += 0.1;
    if (countertime_text >= 80) textfield_tip->alpha -= 0.05;
    if (countertime_text < kCycleFrames) return;

    countertime_text = 0;
    counter_cycles = (counter_cycles + 1) % kCyclesPerTip;
    if (counter_cycles == 0) drawTip();
}

} // namespace game
