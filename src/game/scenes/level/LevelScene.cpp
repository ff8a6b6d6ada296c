/*
 * Picks by gameState what moves in each frame, and fixes the order in which the parts of the level
 * take their turn. animatePreStart turns the countdown's cues into the change from PreStart to
 * Start, playFrame runs the full game, and Pause and Over run reduced sets of steps. The create
 * methods fill the three object lists that the other steps work on, and view hands out read access
 * to the result.
 */
#include "game/scenes/level/LevelScene.h"

#include "game/database/GameDB.h"
#include "game/ext/Random.h"
#include "game/objects/LevelAssets.h"
#include "game/scenes/EndingScene.h"
#include "game/scenes/LoadingScene.h"
#include "game/scenes/level/Countdown.h"
#include "game/scenes/level/terrain/Grid.h"

namespace game {
namespace {

// The comparison is exact, so a platform gets a line only if it is created at precisely one of the
// Line_PositionY values; any other height gives 0.
int lineOfPlatform(double y) {
    for (int line = 1; line <= 3; ++line) {
        if (y == Line_PositionY[line]) return line;
    }
    return 0;
}

} // namespace

LevelScene::LevelScene()
    : sceneLoading(add<LoadingScene>()),
      sceneGameOver(add<GameOverScene>()),
      sceneEnding(add<EndingScene>()) {}

void LevelScene::onDisposed() {
    // Idle makes any later onEnterFrame do nothing, which matters once the lists are empty and the
    // pictures are purged.
    gameState = GameState::Idle;
    Array_Actor.clear();
    Array_Particle.clear();
    Array_Platform.clear();
    for (auto* assets :
         {&assets_level_actor, &assets_level_background, &assets_level_hero, &assets_level_ui}) {
        assets->purge();
    }
}

void LevelScene::onEnterFrame() {
    if (!visible) return;
    switch (gameState) {
        case GameState::Idle: break;
        case GameState::PreStart:
            animateHero();
            animatePreStart();
            animateMap();
            refreshLayer();
            break;
        case GameState::Start: playFrame(); break;
        case GameState::Pause:
            // A box that opened beneath the pause page could not be tapped away after the resume.
            if (!pausePage->visible) animateTutorial();
            break;
        case GameState::Over:
            animateHero();
            animateActor();
            animateMap();
            refreshLayer();
            // This comes last, so that the restacking cannot cover the page again.
            arrange_BringToFront(sceneGameOver);
            break;
        case GameState::End: arrange_BringToFront(sceneEnding); break;
    }
}

void LevelScene::playFrame() {
    // The countdown is needed here too: GoOver switches to Start, and a BoxGone cue that follows
    // it has to be picked up during play.
    animatePreStart();
    if (pausePage->visible) setPauseScene(false);
    animateHero();
    animateParticle();
    animateActor();
    animateCooldownButton();
    animateAction();
    animateComboCounter();
    animateGlobalBuff();
    hud->animateCoin();
    hud->animateScore();
    hud->animateMeter();
    checkStageExit();
    animateMap();
    animateGameOver();
    animateTutorial();
    animateBonusCoinKaRobber();
    if (!GameDB.TUTORIAL_SPAWNACTOR_LOCKED) {
        animateNews();
        spawners.systemSpawn(combo->inComboTime);
    }
    terrain.system_createPlatform(*this, {combo->inComboTime, exit.TeleporterExist});
    refreshLayer();
    hideOutsideScreen();
    // This step can replace the scene, so nothing may follow it.
    animateTeleporter();
}

void LevelScene::animatePreStart() {
    switch (countdown->animate()) {
        case Countdown::Cue::None: break;
        case Countdown::Cue::GoShown: hero->setHeroStart(); break;
        case Countdown::Cue::GoOver: gameState = GameState::Start; break;
        case Countdown::Cue::BoxGone:
            if (!tutorialRuns()) break;
            // The taps on the boxes of Move_1 and Move_2 lift these locks one at a time.
            GameDB.MOVELOCKED = GameDB.SHOTLOCKED = true;
            showTutorialSequence(TutorialStep::Intro_1);
            break;
    }
}

void LevelScene::createPlatform(PlatformKind kind, double atX, double atY) {
    Array_Platform.push_back(add<Platform>(kind, lineOfPlatform(atY), display::Point{atX, atY}));
}

void LevelScene::createActor(ActorKind kind, double atX, double atY) {
    if (!GameDB.TUTORIAL_SPAWNACTOR_LOCKED) Array_Actor.push_back(add<Actor>(kind, display::Point{atX, atY}));
}

void LevelScene::createParticle(ParticleKind kind, double atX, double atY, double power) {
    Array_Particle.push_back(add<Particle>(kind, display::Point{atX, atY}, power));
}

int LevelScene::getRandomPlusMinus() {
    // Rolls of 1, 2, 3 and 4 halve to 0, 1, 1 and 2, which gives -1, 0, 0 and 1.
    return roll(4) / 2 - 1;
}

LevelView LevelScene::view() const {
    // Most of the pointers read here are null until Initialize has run, hence the precondition in
    // the header.
    return {.hero = *hero,
            .powersuit = *powersuit,
            .actors = Array_Actor,
            .particles = Array_Particle,
            .platforms = Array_Platform,
            .mapspeed = mapspeed.layer1,
            .ride = ride,
            .powers = powers,
            .exit = exit,
            .hud = *hud,
            .combo = *combo,
            .controls = *controls,
            .pausePage = *pausePage,
            .tutorialBox = *tutorialBox,
            .gameOver = *sceneGameOver};
}

} // namespace game
