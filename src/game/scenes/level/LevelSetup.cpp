/*
 * Loads the pictures of a stage and builds the scene from them. LoadScene fills four asset queues
 * and loads them one after another; the last callback runs Initialize, which removes the loading
 * scene, draws the screen, creates hero and suit and sets the counters of a new stage. Initialize
 * leaves Idle only in its last line, so no frame works on half-built objects.
 */
#include <utility>

#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/ext/Online.h"
#include "game/ext/Trace.h"
#include "game/objects/LevelAssets.h"
#include "game/scenes/LoadingScene.h"
#include "game/scenes/level/Clips.h"
#include "game/scenes/level/Countdown.h"
#include "game/scenes/level/HeartRow.h"
#include "game/scenes/level/LevelMusic.h"
#include "game/scenes/level/LevelScene.h"
#include "game/scenes/level/NewsTicker.h"
#include "game/scenes/level/Scatter.h"
#include "game/scenes/level/StagePictures.h"

namespace game {
namespace {

constexpr display::Point kTeleporterAt{1500, 162};
// With the teleporter at (1500, 162) this comes to (1503, 117).
constexpr display::Point kTeleporterBeamAt{kTeleporterAt.x + 3, kTeleporterAt.y - 45};
constexpr Scatter kFirstNewsScatter{5, 6};

void enqueueHeroes() {
    // A called ally always wears its default costume.
    for (const HeroId hero : kAll<HeroId>) {
        assets_level_hero.enqueue(NameListDB::costumeFolder(defaultCostume(hero)));
    }
    // The loop has queued all the default costumes, so only a different one is still needed.
    if (!isDefault(GameDB.HERO_ACTIVE)) {
        assets_level_hero.enqueue(NameListDB::costumeFolder(GameDB.HERO_ACTIVE));
    }
    assets_level_hero.enqueue(NameListDB::FOLDER_POWERSUIT);
    assets_level_hero.enqueue(NameListDB::FOLDER_PROJECTILES);
}

void enqueueActors() {
    for (const std::string_view kind : actorsLoadedBy(GameDB.STAGE_ACTIVE)) {
        assets_level_actor.enqueue(NameListDB::actorFolder(kind));
    }
}

void enqueueBackgrounds() {
    trace("SCALE FACTOR : {}", GameDB.SCALEFACTOR);
    assets_level_background.enqueue(NameListDB::stageFolder(GameDB.STAGE_ACTIVE, GameDB.SCALEFACTOR));
    assets_level_background.enqueue(NameListDB::FOLDER_MISC);
    assets_level_background.enqueue(NameListDB::FOLDER_GAMEOVER);
    assets_level_background.enqueue(NameListDB::FOLDER_PAUSE);
}

} // namespace

void LevelScene::LoadScene() {
    sceneLoading->LoadScene();
    enqueueHeroes();
    enqueueActors();
    assets_level_ui.enqueue(NameListDB::FOLDER_UI);
    enqueueBackgrounds();

    // The tear-down purges the managers, which cancels these callbacks.
    assets_level_hero.loadQueue([this] {
        // Each queue starts only when the one before it has finished, so Initialize finds all four
        // sets ready.
        assets_level_actor.loadQueue([this] {
            assets_level_ui.loadQueue(
                [this] { assets_level_background.loadQueue([this] { Initialize(); }); });
        });
    });
}

bool LevelScene::tutorialRuns() {
    return GameDB.TUTORIAL_MODE && GameDB.FIRSTTIMEPLAY;
}

void LevelScene::Initialize() {
    // The member is cleared before the purge, so it does not keep pointing to a removed scene.
    // LoadScene goes through the same pointer and therefore must not be called again after this.
    std::exchange(sceneLoading, nullptr)->purgeScene();

    // The counters look at this as they are drawn.
    GameDB.FIRSTTIMEPLAY_TUTORIAL_FINISHED = !tutorialRuns();
    // createActor ignores its calls while this is set; the tap on the Move_3 box clears it.
    if (tutorialRuns()) GameDB.TUTORIAL_SPAWNACTOR_LOCKED = true;

    drawScreen();
    hideBanner();
    continueMusic(NameListDB::BGM_LEVEL);
    initmap();

    hero = add<Hero>(GameDB.HERO_ACTIVE,
                     display::Point{GameDB.HERO_DEFAULTPOSITION_X, GameDB.HERO_DEFAULTPOSITION_Y});
    powersuit = add<PowerSuit>(display::Point{GameDB.POWERSUIT_DEFAULTPOSITION_X, PowerSuit::lineY(3)});
    followHero();
    GameDB.heroAlive = true;
    // This has to agree with the line on which the suit was placed above.
    GameDB.heroCurrentLine = 3;
    GameDB.CURRENTDISTANCESTAGE = 0;

    // A full period passes before the first bonus chip.
    countertime_bonuscoinkarobber = GameDB.TIME_KA_ROBBER;
    news.countertime_spawnrandomnews = GameDB.SPAWNTIMENEWS_TIME[0] + kFirstNewsScatter.draw();
    CheckButtonAction2();
    setGlobalBuffInEffect(false);
    refreshHP();
    gameState = GameState::PreStart;
}

void LevelScene::drawScreen() {
    pausePage = add<PausePage>();
    addImage(assets_level_background, NameListDB::UI_BACKGROUND, {-100, -100})->setScale(100);
    pictures = add<StagePictures>(GameDB.STAGE_ACTIVE);
    ticker = add<NewsTicker>();
    hud = add<Hud>();
    hearts = add<HeartRow>();
    combo = add<ComboCounter>();
    countdown = add<Countdown>();
    tutorialBox = add<TutorialBox>();
    controls = add<Controls>();

    // A small picture, stretched over the whole view.
    effectflash = addWaitingClip(*this, NameListDB::UI_EFFECTFLASH, {-20, -20}, Playback::Once, 24);
    effectflash->scaleX = 20;
    effectflash->scaleY = 30;

    exit.teleporter_off =
        addWaitingClip(*this, NameListDB::PARTICLE_TELEPORTER_OFF, kTeleporterAt, Playback::Repeat);
    exit.teleporter_on =
        addWaitingClip(*this, NameListDB::PARTICLE_TELEPORTER_ON, kTeleporterAt, Playback::Once);
    exit.teleporter_effect =
        addWaitingClip(*this, NameListDB::PARTICLE_TELEPORTER_EFFECT, kTeleporterBeamAt, Playback::Once);
}

void LevelScene::initmap() {
    setMapSpeed(GameDB.MAPSPEED);
    scenarios.setScenario(Scenario::Scenario_LowRisk);
    // Below kSpecialPowerLevel the stored value stays as it is. From there on the index rises by
    // one for every two levels: 0 at that level and the next, 1 for the two after.
    if (const int level = GameDB.HERO_LEVEL[HeroId::Ka]; level >= kSpecialPowerLevel) {
        GameDB.SPAWNCATARMY_LEVEL = kCatArmyChips[GameDB.STAGE_ACTIVE][(level - kSpecialPowerLevel) / 2];
    }
}

} // namespace game
