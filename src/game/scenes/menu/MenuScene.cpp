/*
 * Builds the menu once its art has loaded, then advances its animations frame by frame. LoadScene
 * queues the art, and the queue's callback runs Initialize. LoadingDone turns true only after
 * that, so onEnterFrame never meets children that are still null. Initialize draws the tree before
 * it binds buttons or fills in values, and then plays the results of an escape or starts the
 * tutorial if either is due.
 */
#include "game/scenes/menu/MenuScene.h"

#include "game/Game.h"
#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/ext/Online.h"
#include "game/ext/Sounds.h"
#include "game/scenes/LoadingScene.h"
#include "game/scenes/menu/EscapeStart.h"

namespace game {
namespace {

constexpr int kKnockOutsForAchievement = 30;

// Menu music that is already playing is not started over; it only takes on the current volumes.
void startMusic() {
    if (musicIsPlaying(NameListDB::BGM_MENU)) {
        applyVolumes();
    } else {
        playMusic(NameListDB::BGM_MENU);
    }
}

} // namespace

MenuScene::MenuScene() : sceneLoading(add<LoadingScene>()), monitor(createMonitor()) {
    disposeTemporarily();
}

void MenuScene::LoadScene() {
    LoadingDone = false;
    sceneLoading->LoadScene();
    visible = true;
    assets_menu.enqueue(NameListDB::FOLDER_MENU);
    assets_menu.loadQueue([this] {
        disposeLoadingScene();
        Initialize();
        LoadingDone = true;
    });
}

void MenuScene::disposeLoadingScene() {
    sceneLoading->purgeScene();
    sceneLoading = nullptr;
}

void MenuScene::Initialize() {
    drawScreen();
    bindButtons();
    hideBanner();
    startMusic();

    GameDB.SUSPICIOUSPERSON_SPAWN = false;
    // Assumed until the monitor reports.
    internet_available = true;
    monitor->start(guarded([this](bool available) { checkHTTP(available); }));
    monitor_running = true;

    if (GameDB.MISSION[Risk::Lowrisk].TYPE) {
        showMission();
    } else {
        setNewMission();
    }
    hideTutorialBox();
    HideAllButton();
    InitializeActiveMenuHome();
    InitializeActiveMenuPowerUp();

    // Sets changingmission, which the tutorial check below reads, so the results and the tutorial
    // never start together.
    if (GameDB.BACKFROMSTAGE) countEscape();

    if (!GameDB.TUTORIAL_MODE) {
        // idle() needs this flag, so without the tutorial it has to be set here or the buttons
        // that wait for idle() would stay dead.
        GameDB.FIRSTTIMEPLAY_TUTORIAL_MENU_FINISHED = true;
    } else if (GameDB.FIRSTTIMEPLAY) {
        startFirstPlay();
    } else if (!GameDB.FIRSTTIMEPLAY_TUTORIAL_MENU_FINISHED && !changingmission) {
        // The program was closed in the middle of the tutorial, and no button works until it is finished.
        showTutorialSequence(TutorialStep::Home1);
    }
    countRateEvent();
}

void MenuScene::drawScreen() {
    drawOffers();
    drawStageSelect();
    drawFrame();
    drawHomePage();
    drawCharacterPage();
    drawPowerUpPage();
    drawSettingPage();
    drawEffectClips();
    drawCustomizePage();
    drawStamps();
    drawTutorialBox();
}

// setChangeMission clears BACKFROMSTAGE, so building the menu again does not count the same escape
// twice. With 25 knock-outs so far and 6 in this escape, the total of 31 passes the 30 that the
// achievement needs.
void MenuScene::countEscape() {
    setChangeMission();
    GameDB.ESCAPECOUNT = saturatingAdd(GameDB.ESCAPECOUNT, 1);
    GameDB.KILLCOUNT = saturatingAdd(GameDB.KILLCOUNT, GameDB.KILLCOUNTCURRENTSTAGE);
    saveToLocalcache();
    if (GameDB.KILLCOUNT >= kKnockOutsForAchievement) unlockAchievement(Achievement::ThirtyKnockOuts);
}

void MenuScene::startFirstPlay() {
    prepareEscape();
    GameDB.COOLDOWN_ACTION1_BONUS = 0;
    changeScene(SceneId::Level);
}

bool MenuScene::busy() const {
    return changingmenu || changingpowerup || characterlevelup || poweruplevelup || costumeunlocked ||
           changingmission;
}

bool MenuScene::idle() const {
    return GameDB.FIRSTTIMEPLAY_TUTORIAL_MENU_FINISHED && !busy();
}

void MenuScene::onEnterFrame() {
    if (!visible || !LoadingDone) return;
    CheckVideoAds();
    animateLevelUp();
    animateChangePowerUp();
    // Runs before the bonus notice and the coin bar, so what it sets up for them is already
    // stepped in the same frame.
    animateChangeMission();
    animateChangeMenu();
    animateBonusCoin();
    animateCoinBar();
    animateTutorial();
}

void MenuScene::onDisposed() {
    // This also cancels a load that is still running, so Initialize never meets a scene that is gone.
    assets_menu.purge();
}

} // namespace game
