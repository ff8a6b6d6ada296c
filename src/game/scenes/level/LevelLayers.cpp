/*
 * Sets the drawing order of the scene and hides what lies outside the view. Each bringToFront puts
 * its object above everything raised before it, so refreshLayer reads from back to front and
 * moving a line changes what covers what. Visibility is decided separately, by x alone.
 */
#include <algorithm>

#include "game/scenes/level/Countdown.h"
#include "game/scenes/level/HeartRow.h"
#include "game/scenes/level/LevelScene.h"
#include "game/scenes/level/NewsTicker.h"
#include "game/scenes/level/StagePictures.h"

namespace game {
namespace {

/// An object's picture lies to the left of its point, so it shows well before that enters the view.
constexpr double kShownFromX = -50;
constexpr double kShownToX = 550;

// Writes visible both ways, so it overrides any other value set on these objects before.
template <class Object>
void cull(const std::vector<Object*>& objects) {
    for (Object* object : objects) object->visible = object->x >= kShownFromX && object->x <= kShownToX;
}

} // namespace

void LevelScene::refreshLayer() {
    pictures->bringToFront();
    // Raised in reverse, so the first tile in the list ends up on top.
    std::for_each(Array_Platform.rbegin(), Array_Platform.rend(),
                  [](Platform* tile) { tile->bringToFront(); });
    raiseParticles(Layer::BelowHero);
    // Band 0 has its own call to stay below bands 1 and 2, among which the order of the list
    // decides.
    raiseActors(0, 0);
    raiseActors(1, 2);
    exit.teleporter_off->bringToFront();
    exit.teleporter_on->bringToFront();
    hero->bringToFront();
    powersuit->bringToFront();
    // These bands cover the hero and the suit.
    raiseActors(3, 5);
    raiseParticles(Layer::AboveHero);

    ticker->bringToFront();
    hud->bringToFront();
    // Lies above the hud, although the teleporter itself stays behind the hero.
    exit.teleporter_effect->bringToFront();
    hearts->bringToFront();
    combo->bringToFront();
    effectflash->bringToFront();
    countdown->bringToFront();
    tutorialBox->bringToFront();
    // Left where they are, the controls sink behind the scenery for the zoom.
    if (!inGameOver) controls->bringToFront();
}

void LevelScene::raiseActors(int firstBand, int lastBand) {
    for (Actor* actor : Array_Actor) {
        if (actor->line >= firstBand && actor->line <= lastBand) actor->bringToFront();
    }
}

void LevelScene::raiseParticles(Layer layer) {
    for (Particle* particle : Array_Particle) {
        if (particle->layerposition == layer) particle->bringToFront();
    }
}

void LevelScene::hideOutsideScreen() {
    pictures->hideOutsideScreen();
    cull(Array_Actor);
    cull(Array_Particle);
    cull(Array_Platform);
}

} // namespace game
