/*
 * Passes the platform's calls on to the stage and turns life-cycle changes and the Back key into
 * actions of the current scene. The scene is found through the static pointers in Game, which are
 * null while another scene is up, so each use tests them first.
 */
#include "game/Brakko.h"

#include <algorithm>

#include "game/Fonts.h"
#include "game/Game.h"
#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/ext/Random.h"
#include "game/ext/Sounds.h"
#include "game/scenes/TitleScene.h"
#include "game/scenes/level/LevelScene.h"
#include "game/scenes/menu/MenuScene.h"
#include "platform/Services.h"

namespace game {
namespace {

constexpr display::Size kStageSize{GameDB.GAMEWIDTH, GameDB.GAMEHEIGHT};
/// Up to this many pixels across, the smaller stage pictures are sharp enough.
constexpr double kSmallViewportWidth = 800;

display::Rect viewportOf(const platform::Device& device) {
    const bool pixelPerfect = device.manufacturer.find("iOS") != std::string::npos;
    return display::fitViewport(kStageSize, device.renderer.screenSize(), pixelPerfect);
}

// Back skips a playing intro, else closes an open query, else opens the exit query unless the
// daily login shows. Until loading is done it does nothing.
void backOnTitle(TitleScene& title) {
    if (!title.LoadingDone) return;
    if (title.playintro) {
        title.setSkipIntro();
    } else if (title.inQuery) {
        title.hideQueryExit();
        title.hideQueryLogin();
    } else if (!title.showsDailyLogin()) {
        title.showQueryExit();
    }
}

void pauseRunningStage() {
    LevelScene* level = Game::sceneLevel;
    const bool running = level && level->gameState == GameState::Start;
    // A level is left unpaused while its tutorial is unfinished.
    if (running && GameDB.FIRSTTIMEPLAY_TUTORIAL_FINISHED) level->setPauseScene(true);
}

} // namespace

Brakko::Brakko(platform::Device& device) : device_(device), stage_(device, kStageSize, viewportOf(device)) {
    seedRandom(device.randomSeed);
    registerFonts(stage_.fonts(), device.appDir);
    connectServices();
    // A viewport 800 pixels wide gives 1, a wider one 2. This comes before Game is added, as its
    // constructor starts loading.
    GameDB.SCALEFACTOR = stage_.viewport().width <= kSmallViewportWidth ? 1 : 2;
    stage_.root().add<Game>();
}

Brakko::~Brakko() {
    // This runs before stage_ is destroyed, so the listeners are removed while the scenes still
    // exist.
    disconnectServices();
}

std::vector<std::filesystem::path> Brakko::firstPictures(const std::filesystem::path& appDir) {
    std::vector<std::filesystem::path> pictures;
    for (const std::string_view folder :
         {NameListDB::FOLDER_LOADING, NameListDB::FOLDER_DAILYLOGIN, NameListDB::FOLDER_INTRO}) {
        const std::size_t first = pictures.size();
        // A folder that is missing is named when it loads.
        std::error_code missing;
        for (const auto& entry : std::filesystem::directory_iterator(appDir / folder, missing)) {
            if (entry.path().extension() == ".zst") pictures.push_back(entry.path());
        }
        // Directory order is unspecified, so each folder's own part is sorted, and the folders
        // keep their order.
        std::sort(pictures.begin() + static_cast<std::ptrdiff_t>(first), pictures.end());
    }
    return pictures;
}

void Brakko::frame() {
    if (!stage_.running()) return;
    device_.services.update();
    device_.audio.update();
    stage_.advance();
}

void Brakko::render(double phase) {
    stage_.render(phase);
}

void Brakko::touch(const platform::TouchInput& input) {
    stage_.touch(input);
}

// Back counts as handled even when no scene reacts to it, and Home is reported as handled without
// any action here.
bool Brakko::keyPressed(platform::Key key) {
    if (key != platform::Key::Back) return key == platform::Key::Home;
    if (Game::sceneTitle) {
        backOnTitle(*Game::sceneTitle);
    } else if (Game::sceneMenu && Game::sceneMenu->idle()) {
        Game::sceneMenu->changeScene(SceneId::Title);
    }
    return true;
}

void Brakko::activate() {
    stage_.start();
    unmuteSound();
}

void Brakko::deactivate() {
    // The level is paused before the stage stops, so on return it waits in its pause scene.
    pauseRunningStage();
    stage_.stop();
    muteSound();
}

void Brakko::resize() {
    stage_.setViewport(viewportOf(device_));
}

} // namespace game
