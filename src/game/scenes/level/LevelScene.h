#pragma once

#include <vector>

#include "game/scenes/Scene.h"
#include "game/scenes/level/GameState.h"
#include "game/scenes/level/LevelView.h"
#include "game/scenes/level/MapSpeed.h"
#include "game/scenes/level/Spawners.h"

namespace game {

class Countdown;
class EndingScene;
class HeartRow;
class LoadingScene;
class NewsTicker;
class StagePictures;

/// One stage of an escape. Every stage gets a new scene, so only what is in GameDB carries over.
class LevelScene final : public Scene, public TerrainFactory {
public:
    LevelScene();

    GameState gameState = GameState::Idle;
    /// True from the start of the zoom onto the dead hero until a revive.
    bool inGameOver = false;

    void LoadScene() override;

    /// The page does not open while `inGameOver`, where the zoom would push its buttons out of view.
    void setPauseScene(bool on);
    /// Carries on with the stage at the price in GameDB.REVIVECOST.
    void setRevive();
    /// Announces a line of TextDB's news and applies its effect.
    void callNewsEvent(int id);

    void createPlatform(PlatformKind kind, double x, double y) override;
    /// Does nothing while the tutorial keeps actors out.
    void createActor(ActorKind kind, double x, double y) override;
    void createParticle(ParticleKind kind, double x, double y, double power = 0) override;

    /// -1, 0 or 1; the 0 is twice as likely as either of the others.
    static int getRandomPlusMinus();

    /// The scene must have loaded.
    LevelView view() const;

private:
    // LevelScene.cpp
    void onEnterFrame() override;
    void onDisposed() override;
    void playFrame();
    void animatePreStart();

    // LevelSetup.cpp
    void Initialize();
    void drawScreen();
    void initmap();
    static bool tutorialRuns();

    // LevelControls.cpp
    void onTouch(const display::TouchEvent& touch) override;
    void onButtonClick(const display::Button& button) override;
    void setAllAnimationFrozen(bool frozen);
    void CheckButtonAction2();
    void animateAction();
    void steerHero();
    void steerPowerSuit();

    // LevelWeapons.cpp
    int shotCooldown(double levelBonus) const;
    void animateCooldownButton();
    void setHeroAction_1();
    void setHeroAction_2();
    void fireHeroShot();
    void animateSpecialPowers();
    void setEffectFlash();

    // LevelHero.cpp
    void animateHero();
    void animateHeroOnFoot();
    /// Brings the hero's three collision boxes to where the hero now stands.
    void followHero();
    bool standsOnPlatform() const;
    bool landHero();
    void setRandomPowerUp();
    void refreshHP();

    // LevelPowerSuit.cpp
    void setPowerSuitStart();
    void animatePowerSuit();
    void animateDash();
    void animateDrift();
    void animateBreakdown();
    void slowPowerSuit(double lowest);

    // LevelActors.cpp
    void animateActor();
    void stepActor(Actor& actor);
    void polymorphActor(Actor& actor);

    // LevelParticles.cpp
    void animateParticle();
    void stepParticle(Particle& particle);
    bool hitsPlatform(const Particle& shot) const;
    void checkPickup(Particle& pickup);
    void createFollowUp(const Particle& spent);
    void scrollParticle(Particle& particle);

    // LevelCollisions.cpp
    const ShadowCollision& playerShadow() const;
    bool heroReachable() const;
    void checkActorAgainstHero(Actor& actor);
    void touchTrap(Actor& trap);
    void knockOver(Actor& actor, bool guarded);
    void checkParticleAgainstHero(Particle& shot);
    void checkParticleAgainstParticle(Particle& shot);
    void checkProjectileAgainstActor(Particle& shot);
    void afterHeroHit();

    // LevelRewards.cpp
    void collectChips(int chips);
    void addBoostableScore(int points);
    void animateBonusCoinKaRobber();
    void addComboHit();
    void animateComboCounter();

    // LevelMap.cpp
    void setMapSpeed(double speed);
    void animateMap();
    void countDistance();
    void scrollPlatforms();

    // LevelNews.cpp
    void animateNews();
    void rollForNews();
    void healHero(int halfHearts);
    void jamWeapon();
    void setGlobalBuffInEffect(bool on);
    void animateGlobalBuff();

    // LevelGameOver.cpp
    void checkGameOver();
    void animateGameOver();
    void startZoom();

    // LevelExit.cpp
    void checkStageExit();
    void animateTeleporter();
    void approachTeleporter();
    void completeStage();
    void setEnding();

    // LevelLayers.cpp
    void refreshLayer();
    void raiseActors(int firstBand, int lastBand);
    void raiseParticles(Layer layer);
    void hideOutsideScreen();

    // LevelTutorial.cpp
    void showTutorialSequence(TutorialStep step);
    void setNextTutorialSequence();
    void animateTutorial();

    /// Removes what is marked. The rest keeps its order, which decides landings, hits and stacking.
    template <class Object>
    static void sweep(std::vector<Object*>& objects) {
        std::erase_if(objects, [](Object* object) {
            if (object->readyToDispose) object->dispose();
            return object->readyToDispose;
        });
    }

    LoadingScene* sceneLoading;
    GameOverScene* sceneGameOver;
    EndingScene* sceneEnding;

    StagePictures* pictures = nullptr;
    Hud* hud = nullptr;
    HeartRow* hearts = nullptr;
    Controls* controls = nullptr;
    ComboCounter* combo = nullptr;
    NewsTicker* ticker = nullptr;
    display::Clip* effectflash = nullptr;
    Countdown* countdown = nullptr;
    TutorialBox* tutorialBox = nullptr;
    PausePage* pausePage = nullptr;

    Hero* hero = nullptr;
    PowerSuit* powersuit = nullptr;
    ShadowCollision shadowhero{ShadowKind::Hero};
    ShadowCollision shadowshield{ShadowKind::Shield};
    ShadowCollision shadowmagnetarea{ShadowKind::MagnetArea};
    std::vector<Platform*> Array_Platform;
    std::vector<Particle*> Array_Particle;
    std::vector<Actor*> Array_Actor;

    TerrainGenerator terrain;
    Scenarios scenarios{terrain};
    Spawners spawners{*this, terrain, scenarios};

    MapSpeed mapspeed;
    Odometer odometer;
    SpecialPowers powers;
    SuitRide ride;
    NewsState news;
    GameOverZoom zoom;
    StageExit exit;
    TutorialState tutorial;
    int countertime_polymorph = 0;
    int countertime_bonuscoinkarobber = 0;
};

} // namespace game
