/*
 * Boots the game in steps and swaps scenes on request. The constructor restores the save, then
 * loads two picture folders one after the other, and the logo scene is built when the second is
 * done; sounds load alongside. From then on a NavigationEvent reaching the root tears down the
 * current scene and builds the next. The static members outlive the object, so onDisposed empties
 * them for a later Game.
 */
#include "game/Game.h"

#include <span>
#include <utility>

#include "display/Stage.h"
#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/ext/SoundManager.h"
#include "game/scenes/LomaruLogoScene.h"
#include "game/scenes/TitleScene.h"
#include "game/scenes/level/LevelScene.h"
#include "game/scenes/menu/MenuScene.h"

namespace game {
namespace {

void ensureManager(std::shared_ptr<SoundManager>& manager, platform::Bus bus,
                   std::span<const std::string_view> ids) {
    // A manager that already exists is kept, with the sounds it has.
    if (manager) return;
    display::Stage& stage = display::Stage::current();
    manager = std::make_shared<SoundManager>(stage.device().audio, stage.clock(), bus);
    for (const std::string_view id : ids) manager->addSound(id, Game::assets_sound.getSound(id));
}

void releaseManager(std::shared_ptr<SoundManager>& manager) {
    // The reset drops just this reference, so playing sounds are stopped explicitly first.
    if (manager) manager->stopAllSounds();
    manager.reset();
}

// The pointer is cleared before purgeScene runs, so code called from there no longer finds the
// scene.
template <class SceneType>
void tearDown(SceneType*& scene) {
    if (scene) std::exchange(scene, nullptr)->purgeScene();
}

void tearDownScenes() {
    tearDown(Game::sceneLogo);
    tearDown(Game::sceneTitle);
    tearDown(Game::sceneMenu);
    tearDown(Game::sceneLevel);
}

} // namespace

Game::Game() {
    addEventListener<NavigationEvent>([this](const NavigationEvent& event) { onChangeScreen(event); });

    platform::Device& device = display::Stage::current().device();
    localcache.emplace(device.records, device.calendar).initialize();
    GameDB.DAILYLOGIN_SHOWN = false;
    GameDB.SUSPICIOUSPERSON_SPAWN = false;

    // The logo waits for the pictures that the first screens need, but not for the sounds.
    LoadSound();
    assets_loading.enqueue(NameListDB::FOLDER_LOADING);
    assets_loading.loadQueue([this] {
        assets_dailylogin.enqueue(NameListDB::FOLDER_DAILYLOGIN);
        assets_dailylogin.loadQueue([this] { Initialize(); });
    });
}

void Game::LoadSound() {
    assets_sound.enqueue(NameListDB::FOLDER_SOUND);
    assets_sound.loadQueue([] {
        ensureManager(GameDB.bgmManager, platform::Bus::Music, NameListDB::kMusic);
        ensureManager(GameDB.sfxManager, platform::Bus::Effects, NameListDB::kEffects);
    });
}

template <class SceneType>
SceneType* Game::build() {
    auto scene = std::make_unique<SceneType>();
    // LoadScene runs before the scene joins the tree and before the caller stores the pointer, so
    // it can't rely on either.
    scene->LoadScene();
    return addChild(std::move(scene));
}

void Game::Initialize() {
    sceneLogo = build<LomaruLogoScene>();
}

void Game::onChangeScreen(const NavigationEvent& event) {
    tearDownScenes();
    ActiveScene = event.id;
    switch (event.id) {
        case SceneId::Title: sceneTitle = build<TitleScene>(); break;
        case SceneId::Menu: sceneMenu = build<MenuScene>(); break;
        case SceneId::Level: sceneLevel = build<LevelScene>(); break;
        // Any other id leaves no scene up, though ActiveScene holds it.
        default: break;
    }
}

void Game::onDisposed() {
    tearDownScenes();
    ActiveScene.reset();
    // The managers go before the sound assets that they were filled from.
    releaseManager(GameDB.bgmManager);
    releaseManager(GameDB.sfxManager);
    assets_sound.purge();
    assets_loading.purge();
    assets_dailylogin.purge();
    localcache.reset();
}

void saveToLocalcache() {
    // Without a cache, as before the constructor sets it or after disposal, a save does nothing.
    if (Game::localcache) Game::localcache->flushData();
}

} // namespace game
