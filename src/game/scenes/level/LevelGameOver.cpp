/*
 * Runs the end of an escape as a chain of two countdowns. checkGameOver starts a delay when the
 * hero has no HP left, startZoom follows when that has run out, and after the last zoom step the
 * state becomes Over. setRevive undoes all of it.
 */
#include <cmath>

#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/ext/Trace.h"
#include "game/scenes/level/LevelMusic.h"
#include "game/scenes/level/LevelScene.h"

namespace game {
namespace {

constexpr int kZoomFrames = 60;
// Sixty steps of 0.05 take the scale from 1 to 4.
constexpr double kZoomStep = 0.05;
/// The zoom aims this far above the hero's feet.
constexpr double kAimAboveFeet = 20;
/// Each frame the scene moves by the aim divided by these.
constexpr display::Point kPanDivisor{60, 20};

} // namespace

void LevelScene::checkGameOver() {
    // Without the last two tests, each frame with a dead hero would start the delay afresh.
    if (hero->HP > 0 || zoom.countertime_delaygameover > 0 || inGameOver) return;
    sceneGameOver->LoadScene();
    zoom.countertime_delaygameover = GameDB.DELAYGAMEOVER;
}

void LevelScene::animateGameOver() {
    // The zoom starts on the step from 1 to 0, so DELAYGAMEOVER must be above 0.
    if (zoom.countertime_delaygameover > 0 && --zoom.countertime_delaygameover == 0) startZoom();
    if (zoom.countertime_gameover <= 0) return;

    setScale(scaleX + kZoomStep);
    x -= zoom.dx_GameOver;
    y -= zoom.dy_GameOver;
    if (--zoom.countertime_gameover > 0) return;

    gameState = GameState::Over;
    hud->storeEscapeValues();
    sceneGameOver->Initialize();
}

void LevelScene::startZoom() {
    inGameOver = true;
    GameDB.GAMEOVER_HERO_POSITION_Y = hero->y - kAimAboveFeet;
    trace("HERO Y : {}", GameDB.GAMEOVER_HERO_POSITION_Y);
    zoom.countertime_gameover = kZoomFrames;
    // Rounded up to whole steps: a hero at x 150 gives 2.5, so 3 a frame and 180 in all.
    zoom.dx_GameOver = std::ceil(hero->x / kPanDivisor.x);
    zoom.dy_GameOver = std::ceil(GameDB.GAMEOVER_HERO_POSITION_Y / kPanDivisor.y);
    fadeMusicOut(NameListDB::BGM_LEVEL);
}

void LevelScene::setRevive() {
    hud->coin_lost = GameDB.REVIVECOST;
    setScale(1);
    setPosition({0, 0});
    gameState = GameState::Start;
    hero->setRevive();
    inGameOver = false;
    // The hero needs HP again by now, or checkGameOver would soon start the next delay.
    zoom = {};
    fadeMusicIn(NameListDB::BGM_LEVEL);
    refreshHP();
}

} // namespace game
