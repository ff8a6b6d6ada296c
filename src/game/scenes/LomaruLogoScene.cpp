#include "game/scenes/LomaruLogoScene.h"

#include <utility>

#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"

namespace game {
namespace {

constexpr int kLogoFrames = 180;
constexpr int kLogoRate = 40;
/// The backdrop is a small plain square, blown up beyond the edges of the stage.
constexpr display::Point kBackdropCorner{-30, -30};
constexpr double kBackdropScale = 52;

} // namespace

void LomaruLogoScene::LoadScene() {
    visible = true;
    assets_logo.enqueue(NameListDB::FOLDER_INTRO);
    assets_logo.loadQueue([this] { Initialize(); });
}

void LomaruLogoScene::Initialize() {
    visible = true;
    addImage(assets_logo, NameListDB::UI_SHADOW, kBackdropCorner)->setScale(kBackdropScale);

    display::Clip* logo = addClip(assets_logo, NameListDB::UI_LOMARUINTRO, kLogoRate);
    logo->loop = false;
    logo->setScale(1);
    logo->setPosition({(GameDB.GAMEWIDTH - logo->width()) / 2, (GameDB.GAMEHEIGHT - logo->height()) / 2});

    countertime_logo = 0;
    artJustLoaded_ = true;
}

// The count also runs while the art loads, so a slow device skips the logo rather than waiting for it. Once
// the art has loaded it starts again from the next frame, so that the logo shows for the whole count.
void LomaruLogoScene::onEnterFrame() {
    if (!visible || std::exchange(artJustLoaded_, false)) return;
    if (++countertime_logo >= kLogoFrames) changeScene(SceneId::Title);
}

} // namespace game
