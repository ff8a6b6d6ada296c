/*
 * Shows the results of a run and offers a revive or the way home. LoadScene() builds the controls
 * once, and Initialize() fills them with fresh values from GameDB at each showing. The price is
 * worked out there and kept in revivecost, which the caption, the button's visibility and the
 * revive itself share. Both ways out report through GameDB before handing over to the menu or the
 * level scene.
 */
#include "game/scenes/GameOverScene.h"

#include <string>

#include <fmt/core.h>

#include "game/Fonts.h"
#include "game/Game.h"
#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/ext/Online.h"
#include "game/ext/SoundManager.h"
#include "game/ext/Trace.h"
#include "game/objects/LevelAssets.h"
#include "game/scenes/level/LevelScene.h"
#include "game/scenes/level/MissionBoard.h"

namespace game {
namespace {

constexpr std::uint32_t kLabelColor = 0x7900FB;
constexpr std::uint32_t kValueColor = 0xFFAA00;
/// The inverse of the level scene's zoom.
constexpr double kPanelScale = 0.25;

// The attempt counts squared, so repeated revives grow dear quickly. At hero level 5 on stage 3
// the base cost is multiplied by 5 + 1 + 3 = 9 for the first revive, by 12 for the second and by
// 17 for the third.
int revivePrice() {
    const int attempt = GameDB.REVIVETIMES + 1;
    return GameDB.REVIVEBASECOST *
           (GameDB.activeHeroLevel() + attempt * attempt + numberOf(GameDB.STAGE_ACTIVE));
}

} // namespace

GameOverScene::GameOverScene() : monitor(createMonitor()) {
    disposeTemporarily();
}

void GameOverScene::LoadScene() {
    // missions is the last thing drawScreen() sets, so it tells whether the panel is built.
    // Without the test a second death would stack another set of controls on the first.
    if (!missions) drawScreen();
}

void GameOverScene::drawScreen() {
    const display::AssetManager& assets = assets_level_background;
    addImage(assets, NameListDB::UI_BG_GAMEOVER, {0, 10});
    // The greyed picture lies under the button at the same spot and shows when the button is
    // hidden.
    addImage(assets, NameListDB::UI_BTN_REVIVE_OFF, {235, 165});
    btn_revive_on = addButton(assets, NameListDB::UI_BTN_REVIVE_ON, {235, 165});
    btn_home = addButton(assets, NameListDB::UI_BTN_HOME, {315, 165});
    btn_revive_on->scaleWhenDown = btn_home->scaleWhenDown = display::Button::kPressedScale;

    const auto addCaption = [this](std::string_view text, std::uint32_t color, display::Point at) {
        return addText({90, 20}, text,
                       {kInfiniumGuardian, 7, color, true, display::HAlign::Center, display::VAlign::Top},
                       at);
    };
    addCaption("REVIVE COST :", kLabelColor, {220, 230});
    textfield_revivecostchips = addCaption("", kValueColor, {220, 241.5});
    addCaption("HOME", kLabelColor, {300, 230});

    const auto addResult = [this](std::string_view label, double top) {
        addText({80, 15}, label, {kInfiniumGuardian, 6, kLabelColor, true}, {220, top});
        return addText({80, 15}, "", {kInfiniumGuardian, 8, kValueColor, true}, {300, top});
    };
    textfield_distancetraveledmeter = addResult("DISTANCE:", 92);
    textfield_scorefinal = addResult("Score :", 114);
    textfield_chipchips = addResult("CHIPS : ", 136);

    missions = add<MissionBoard>(display::Point{72, 100});
}

void GameOverScene::Initialize() {
    coverView();
    trace("GAMEOVER");
    visible = true;
    // The first report stops the monitor, whatever it says. If none comes, onDisposed() stops it.
    monitor->start(guarded([this](bool /*available*/) { monitor->stop(); }));
    attemptInterstitial();

    // Must precede the caption and canAffordRevive(), which read the new price.
    revivecost = revivePrice();
    textfield_chipchips->setText(std::to_string(GameDB.CURRENTCOININSTAGE));
    textfield_revivecostchips->setText(std::to_string(revivecost));
    textfield_distancetraveledmeter->setText(fmt::format("{:.0f} M", GameDB.CURRENTDISTANCESTAGE));
    textfield_scorefinal->setText(fmt::format("{:.0f}", GameDB.CURRENTSCORE));
    btn_revive_on->visible = canAffordRevive();
    missions->refreshMission();
    missions->refreshProgressBar();

    unlockAchievement(Achievement::GameOver);
    submitScore(GameDB.CURRENTSCORE);
}

void GameOverScene::coverView() {
    // This undoes the zoom of the level scene, wherever the hero came to lie.
    setScale(kPanelScale);
    // A child lands on the screen at the parent's position plus four times its own. With the
    // parent at x = -800 the panel goes to 200, and -800 + 4 * 200 = 0 is the left edge.
    setPosition({-parent()->x * kPanelScale, -parent()->y * kPanelScale});
}

bool GameOverScene::canAffordRevive() const {
    return GameDB.CURRENTCOININSTAGE >= revivecost;
}

void GameOverScene::onButtonClick(const display::Button& button) {
    if (&button == btn_home) return goHome();
    // The chips are tested again at the click, so a revive does not rest on the button's
    // visibility alone.
    if (&button == btn_revive_on && canAffordRevive()) revive();
}

void GameOverScene::goHome() {
    GameDB.BACKFROMSTAGE = true;
    GameDB.markClearedMissions();
    GameDB.FIRSTTIMEPLAY = false;
    changeScene(SceneId::Menu);
    // The switch has already disposed of the scene, so nothing from here on may touch a member.
    if (GameDB.bgmManager) GameDB.bgmManager->stopSound(NameListDB::BGM_LEVEL);
}

void GameOverScene::revive() {
    // Raises the attempt that revivePrice() uses at the next death.
    ++GameDB.REVIVETIMES;
    // Hands the price to GameDB before the level scene resumes. No chips are deducted here.
    GameDB.REVIVECOST = revivecost;
    Game::sceneLevel->setRevive();
    disposeTemporarily();
}

} // namespace game
