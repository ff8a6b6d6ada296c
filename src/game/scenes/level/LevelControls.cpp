/*
 * Turns touches and buttons into pausing and steering. onTouch passes events to the controls,
 * whose pushed flags animateAction reads once a frame to trigger the two actions and to move
 * either the hero or the power suit. onButtonClick serves the pause page and the tutorial, and
 * setPauseScene is the one place here that switches between Pause and Start, freezing or resuming
 * the animations with it.
 */
#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/ext/SoundManager.h"
#include "game/ext/Sounds.h"
#include "game/scenes/level/Clips.h"
#include "game/scenes/level/Heights.h"
#include "game/scenes/level/LevelScene.h"
#include "game/scenes/level/NewsTicker.h"

namespace game {
namespace {

// A template, so that actors, particles, the hero and the suit need share nothing but these two
// calls.
template <class Object>
void freezeObject(Object& object, bool frozen) {
    if (frozen) {
        object.pauseCurrentAnimation();
    } else {
        object.playCurrentAnimation();
    }
}

} // namespace

void LevelScene::onTouch(const display::TouchEvent& touch) {
    if (gameState == GameState::Idle) return;
    // The flag tells the controls whether the game is running with a living hero. A result of true
    // is a request to pause.
    if (controls->onTouch(touch, gameState == GameState::Start && GameDB.heroAlive)) setPauseScene(true);
}

void LevelScene::onButtonClick(const display::Button& button) {
    if (gameState != GameState::Pause) return;
    // Compared by address, and ahead of the pause page, which would otherwise be handed the
    // tutorial's button.
    if (&button == tutorialBox->tutorial_box_4) return setNextTutorialSequence();

    switch (pausePage->onButtonClick(button)) {
        case PausePage::Choice::None: break;
        case PausePage::Choice::Resume: setPauseScene(false); break;
        case PausePage::Choice::Leave:
            // The ending sets this to true instead.
            GameDB.BACKFROMSTAGE = false;
            changeScene(SceneId::Menu);
            break;
    }
}

void LevelScene::setPauseScene(bool on) {
    // During the zoom a pause is refused, since resuming would set the state to Start in the
    // middle of it. The delay before the zoom can still be paused.
    if (on && inGameOver) return;
    gameState = on ? GameState::Pause : GameState::Start;
    setAllAnimationFrozen(on);
    if (on) {
        pausePage->open();
        if (GameDB.sfxManager) GameDB.sfxManager->stopAllSounds();
    } else {
        pausePage->close();
    }
}

// Hero and suit are both switched, whichever of them is in use.
void LevelScene::setAllAnimationFrozen(bool frozen) {
    ticker->setFrozen(frozen);
    combo->setFrozen(frozen);
    setFrozen(*effectflash, frozen);
    for (Actor* actor : Array_Actor) freezeObject(*actor, frozen);
    for (Particle* particle : Array_Particle) freezeObject(*particle, frozen);
    freezeObject(*hero, frozen);
    freezeObject(*powersuit, frozen);
}

void LevelScene::CheckButtonAction2() {
    controls->showSpecialPower(GameDB.activeHeroLevel() >= kSpecialPowerLevel);
}

void LevelScene::animateAction() {
    // Comes first, so that a button still held when the hero dies or the teleporter appears has no
    // effect in this frame.
    if (!GameDB.heroAlive || exit.TeleporterExist) controls->releaseAll();
    if (controls->btn_action1.pushed) setHeroAction_1();
    if (controls->btn_action2.pushed) setHeroAction_2();

    if (hero->isInPowerSuit) {
        steerPowerSuit();
    } else {
        steerHero();
    }
    // The steering lights an arrow when a move begins, and this puts it out once the finger is
    // gone.
    for (HoldButton* arrow : {&controls->btn_jumpup, &controls->btn_jumpdown}) {
        if (!arrow->pushed) arrow->showPressed(false);
    }
}

void LevelScene::steerHero() {
    // A held arrow thus cannot start a second jump in the air, but starts one as soon as the hero
    // runs again.
    if (hero->currentAction != HeroAction::Run && hero->currentAction != HeroAction::Flinch) return;

    if (controls->btn_jumpup.pushed) {
        playEffect(NameListDB::SFX_JUMP);
        hero->setJump();
        controls->btn_jumpup.showPressed(true);
        // Only jumps upwards count for the mission.
        GameDB.addMissionProgress(MissionKind::Jump);
    } else if (controls->btn_jumpdown.pushed && hero->y < kFloorSurfaceY) {
        // On the floor there is nothing below to drop to, so the arrow does nothing there.
        playEffect(NameListDB::SFX_JUMP);
        hero->setJumpDown();
        controls->btn_jumpdown.showPressed(true);
    }
}

void LevelScene::steerPowerSuit() {
    // One change of line has to end before the next can begin.
    if (powersuit->isChangingLine() || powersuit->currentAction != PowerSuitAction::Run) return;

    if (controls->btn_jumpup.pushed && GameDB.heroCurrentLine > 1) {
        powersuit->setChangeLineUp();
        controls->btn_jumpup.showPressed(true);
    } else if (controls->btn_jumpdown.pushed && GameDB.heroCurrentLine < 3) {
        powersuit->setChangeLineDown();
        controls->btn_jumpdown.showPressed(true);
    }
}

} // namespace game
