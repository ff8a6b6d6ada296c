#include "game/scenes/LomaruLogoScene.h"

#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"

namespace game {
namespace {

constexpr int kLogoFrames = 180;

} // namespace

void LomaruLogoScene::LoadScene() {
    visible = true;
    assets_logo.enqueue(NameListDB::FOLDER_INTRO);
    assets_logo.loadQueue([this] { Initialize(); });
}

void LomaruLogoScene::Initialize() {
    visible = true;
    addImage(assets_logo, NameListDB::UI_SHADOW, {-30, -30})->setScale(52);

    display::Clip* logo = addClip(assets_logo, NameListDB::UI_LOMARUINTRO, 40);
    logo->loop = false;
    logo->setScale(1);
    logo->setPosition({(GameDB.GAMEWIDTH - logo->width()) / 2, (GameDB.GAMEHEIGHT - logo->height()) / 2});

    countertime_logo = 0;
}

// The count also runs while the art loads, so a slow device skips the logo rather than waiting for it.
void LomaruLogoScene::onEnterFrame() {
    if (visible && ++countertime_logo >= kLogoFrames) changeScene(SceneId::Title);
}

} // namespace game
