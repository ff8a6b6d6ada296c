/*
 * Plays the ending as a slide show driven by one frame count. LoadScene() must come first, because
 * Initialize() resets the pictures it built. After that, each frame fades whatever kTimeline calls
 * for, until the count reaches kLastFrame and the menu is requested. Entry i of the timeline
 * belongs to picture i, so the two arrays keep the same order.
 */
#include "game/scenes/EndingScene.h"

#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/ext/Online.h"
#include "game/objects/LevelAssets.h"
#include "game/scenes/level/LevelMusic.h"

namespace game {
namespace {

/// A picture fades in and out over the frames that follow these counts.
struct Showing {
    int fadeIn;
    int fadeOut;
};

// The logo fades in once the fourth picture is fully shown at 1050, and the two fade out together.
constexpr std::array<Showing, 5> kTimeline{{{10, 330}, {350, 670}, {690, 1010}, {1030, 1650}, {1050, 1650}}};
constexpr int kFadeFrames = 20;
// Twenty steps of 0.05 make one full fade, so this and kFadeFrames change together.
constexpr double kFadeStep = 0.05;
constexpr int kLastFrame = kTimeline.back().fadeOut + kFadeFrames;

} // namespace

void EndingScene::LoadScene() {
    const display::AssetManager& assets = assets_level_background;
    addImage(assets, NameListDB::UI_BACKGROUND, {-30, -30})->setScale(100);
    for (std::size_t i = 0; i < NameListDB::COMIC_ENDING.size(); ++i) {
        pictures_[i] = addImage(assets, NameListDB::COMIC_ENDING[i]);
        pictures_[i]->stretchTo({GameDB.GAMEWIDTH, GameDB.GAMEHEIGHT});
    }
    pictures_.back() = addImage(assets, NameListDB::UI_LOMARULOGO, {20, 250});
    pictures_.back()->touchable = false;
}

void EndingScene::Initialize() {
    visible = playending = true;
    countertime_ending = 0;
    for (display::Image* picture : pictures_) picture->alpha = 0;
    continueMusic(NameListDB::BGM_MENU);
    unlockAchievement(Achievement::CompleteGame);
}

void EndingScene::onEnterFrame() {
    if (visible && playending) animatePlayEnding();
}

void EndingScene::animatePlayEnding() {
    const int count = ++countertime_ending;
    // A fade from 10 covers the counts 11 to 30, exactly twenty steps.
    const auto fading = [count](int from) { return count > from && count <= from + kFadeFrames; };
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        if (fading(kTimeline[i].fadeIn)) pictures_[i]->alpha += kFadeStep;
        if (fading(kTimeline[i].fadeOut)) pictures_[i]->alpha -= kFadeStep;
    }
    if (count < kLastFrame) return;

    playending = false;
    GameDB.BACKFROMSTAGE = true;
    // Comes last, because the switch disposes of the scene.
    changeScene(SceneId::Menu);
}

} // namespace game
