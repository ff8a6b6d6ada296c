/*
 * Leads a first-time player through the tutorial boxes. Opening a box pauses the level and freezes
 * its animations; a tap usually closes it, lifts the step's lock if it has one, and resumes play.
 * The next step then opens after a countdown from kSteps, or when the play itself calls
 * showTutorialSequence.
 */
#include <optional>

#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/database/TextDB.h"
#include "game/ext/Sounds.h"
#include "game/scenes/level/LevelScene.h"
#include "game/scenes/level/Pickups.h"

namespace game {
namespace {

struct StepFacts {
    std::string_view text;
    std::optional<display::Point> arrow{};
    /// The frames from the tap to the next step; 0 where the play itself opens that.
    int nextAfter = 0;
    /// The lock that the tap lifts.
    bool GameRecord::*lock = nullptr;
};

// The table is indexed by TutorialStep, so its rows must keep the order of those names.
constexpr EnumArray<TutorialStep, StepFacts> kSteps{{
    {TextDB::TUTORIAL_SEQUENCE_INTRO_1, std::nullopt, 60},
    {TextDB::TUTORIAL_SEQUENCE_INTRO_2, display::Point{280, 180}},
    {TextDB::TUTORIAL_SEQUENCE_INTRO_3},
    {TextDB::TUTORIAL_SEQUENCE_MOVE_1, display::Point{16, 158}, 300, &GameRecord::MOVELOCKED},
    {TextDB::TUTORIAL_SEQUENCE_MOVE_2, display::Point{402, 210}, 300, &GameRecord::SHOTLOCKED},
    {TextDB::TUTORIAL_SEQUENCE_MOVE_3, std::nullopt, 0, &GameRecord::TUTORIAL_SPAWNACTOR_LOCKED},
    {TextDB::TUTORIAL_SEQUENCE_POWERSUIT_1},
}};

// Not meant for PowerSuit_1, which has no successor.
constexpr TutorialStep after(TutorialStep step) {
    return static_cast<TutorialStep>(indexOf(step) + 1);
}

} // namespace

void LevelScene::showTutorialSequence(TutorialStep step) {
    tutorial.tutorial_sequence = step;
    controls->btn_jumpup.showPressed(false);
    controls->btn_jumpdown.showPressed(false);
    controls->releaseAll();
    gameState = GameState::Pause;
    setAllAnimationFrozen(true);
    tutorialBox->open(kSteps[step].text, kSteps[step].arrow);
}

void LevelScene::setNextTutorialSequence() {
    playEffect(NameListDB::SFX_CLICK);
    const TutorialStep step = tutorial.tutorial_sequence;
    // Move_1 replaces this box at once, with the level still paused.
    if (step == TutorialStep::Intro_3) return showTutorialSequence(after(step));

    const StepFacts& facts = kSteps[step];
    if (step == TutorialStep::Intro_1) {
        createParticle(kPowerSuitPickup.kind, kPowerSuitPickup.x, kPowerSuitPickup.y);
    }
    if (step == TutorialStep::PowerSuit_1) GameDB.FIRSTTIMEPLAY_TUTORIAL_FINISHED = true;
    if (facts.lock) GameDB.*facts.lock = false;
    tutorial.countertime_tutorial_sequence = facts.nextAfter;

    tutorialBox->close();
    gameState = GameState::Start;
    setAllAnimationFrozen(false);
}

void LevelScene::animateTutorial() {
    tutorialBox->animate();
    // A counter set to 60 opens the next step on the 60th call.
    if (tutorial.countertime_tutorial_sequence <= 0 || --tutorial.countertime_tutorial_sequence > 0) return;
    const TutorialStep step = tutorial.tutorial_sequence;
    // The play may have opened another step while the counter ran, and one without a countdown
    // must not be followed automatically.
    if (kSteps[step].nextAfter > 0) showTutorialSequence(after(step));
}

} // namespace game
