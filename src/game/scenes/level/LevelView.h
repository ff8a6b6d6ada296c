/*
 * Bundles read-only access to the state of a loaded stage, as filled in by LevelScene::view, so
 * that a reader needs neither the scene's private members nor copies of its objects.
 */
#pragma once

#include <span>

#include "game/objects/Actor.h"
#include "game/objects/Hero.h"
#include "game/objects/Particle.h"
#include "game/objects/Platform.h"
#include "game/objects/PowerSuit.h"
#include "game/scenes/GameOverScene.h"
#include "game/scenes/level/ComboCounter.h"
#include "game/scenes/level/Controls.h"
#include "game/scenes/level/Hud.h"
#include "game/scenes/level/LevelState.h"
#include "game/scenes/level/PausePage.h"
#include "game/scenes/level/TutorialBox.h"

namespace game {

/// What an onlooker sees of a loaded stage. The three lists are valid until the next frame.
struct LevelView {
    const Hero& hero;
    const PowerSuit& powersuit;
    // Spans do not follow their vector: an append or a sweep can leave them with old storage or an
    // old length.
    std::span<const Actor* const> actors;
    std::span<const Particle* const> particles;
    std::span<const Platform* const> platforms;

    // This is a copy, unlike the references around it, so it does not follow later changes.
    double mapspeed;
    const SuitRide& ride;
    const SpecialPowers& powers;
    const StageExit& exit;

    const Hud& hud;
    const ComboCounter& combo;
    const Controls& controls;
    const PausePage& pausePage;
    const TutorialBox& tutorialBox;
    const GameOverScene& gameOver;
};

} // namespace game
