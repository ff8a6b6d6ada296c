/*
 * Drives the whole game through spells drawn by the dice. Most frames pass through step(), which
 * delivers service answers, throws in mishaps and early events, and then has the referee advance
 * and check the game. A spell picks up whatever scene the last one left, unless it first goes back
 * to the menu or launches the game anew. Progress is written straight into GameDB between frames,
 * outside the span that the referee's account covers.
 */
#include "game/play/RandomPlayer.h"

#include <algorithm>

#include "game/Game.h"
#include "game/database/GameDB.h"
#include "game/database/TextDB.h"
#include "game/scenes/level/Pickups.h"

namespace test {
namespace {

using namespace game;

bool stageIs(GameState state) {
    return Game::sceneLevel && Game::sceneLevel->gameState == state;
}

/// Makes GameDB that of somebody who has played for a while, or for a long time.
void inventProgress(Dice& dice) {
    const int most = dice.anyOf({3, kMaxLevel, kMaxLevel});
    GameDB.TOTALCOIN = dice.anyOf({0, 49, 300, 1000, 55'000, 130'000, 2'000'000, 2'000'000});
    for (int& level : GameDB.HERO_LEVEL) level = dice.between(0, most);
    for (int& level : GameDB.POWERUP_LEVEL) level = dice.between(0, most);
    // The costume being worn is drawn first, because the loop must unlock it unless it is a
    // default one: the referee demands that the hero owns what he wears.
    GameDB.HERO_ACTIVE = dice.anyOf(kAll<Costume>);
    for (const Costume costume : kAll<Costume>) {
        GameDB.HERO_UNLOCKED[costume] =
            !isDefault(costume) && (costume == GameDB.HERO_ACTIVE || dice.oneIn(4));
    }
    const StageId farthest = dice.oneIn(2) ? StageId::Stage_5 : dice.anyOf(kAll<StageId>);
    // Stages up to the farthest are open. With Stage_3 as the farthest, Stage_4 and Stage_5 are
    // locked.
    for (const StageId stage : kAll<StageId>) GameDB.STAGE_LOCKED[stage] = stage > farthest;
    GameDB.GAMECOMPLETED = farthest == StageId::Stage_5 && dice.oneIn(4);
    GameDB.ESCAPECOUNT = dice.between(1, 4 * most);
    GameDB.FIRSTTIMEPLAY = false;
    GameDB.FIRSTTIMEPLAY_TUTORIAL_FINISHED = GameDB.FIRSTTIMEPLAY_TUTORIAL_MENU_FINISHED = true;
}

// Draws until a stage is both unlocked and affordable, so at least one such stage must exist or
// the loop does not end. Until the game is completed, two draws in three go for Stage_5; if that
// is locked or too dear, the draw is simply repeated.
StageId anyOpenStage(Dice& dice) {
    while (true) {
        const bool headsForTheEnding = !GameDB.GAMECOMPLETED && !dice.oneIn(3);
        const StageId stage = headsForTheEnding ? StageId::Stage_5 : dice.anyOf(kAll<StageId>);
        if (!GameDB.STAGE_LOCKED[stage] && GameDB.STAGE_COST[stage] <= GameDB.TOTALCOIN) return stage;
    }
}

} // namespace

// Seeds 2 and 4 play with services, 3 with the tutorial, 6 with both, 1 and 5 with neither. The
// driver's first program is quit so that the services are already supported when restart()
// launches the next.
RandomPlayer::RandomPlayer(std::uint32_t seed)
    : withServices(seed % 2 == 0), withTutorial(seed % 3 == 0), dice_(seed), game_({.seed = seed}) {
    game_.quit();
    if (withServices) game_.services.supportAll();
    restart();
}

void RandomPlayer::playSpell() {
    using Self = RandomPlayer;
    // Repetition sets the odds: of twelve entries, two mash, five browse, three escape, one
    // restarts and one starts over.
    const auto spell = dice_.anyOf({&Self::mash, &Self::mash, &Self::browse, &Self::browse, &Self::browse,
                                    &Self::browse, &Self::browse, &Self::escape, &Self::escape, &Self::escape,
                                    &Self::restart, &Self::startOver});
    (this->*spell)();
}

void RandomPlayer::mashAround(const display::Rect& focus) {
    const int restlessness = dice_.anyOf({2, 10, 40});
    for (int frames = dice_.between(50, 600); frames > 0; --frames) {
        fingers_.fidget(restlessness, focus);
        if (dice_.oneIn(400)) game_.back();
        step();
    }
}

void RandomPlayer::browse() {
    calmDown();
    // Random taps would fritter a fortune away on levels long before they bought a costume.
    const MenuPage page = dice_.oneIn(3) ? MenuPage::Customize : dice_.anyOf(kAll<MenuPage>);
    // The gift falls between two referee steps, so it is part of the balance before the next frame
    // and does not count as income.
    if (page == MenuPage::Customize && !dice_.oneIn(4)) GameDB.addChips(130'000);
    careful_.openPage(page);
    if (dice_.oneIn(4)) careful_.tryTap(Game::sceneMenu->offers.btn_ads);
    // The home panel's bounds are the focus whichever page was opened.
    mashAround(Game::sceneMenu->home.panel->stageBounds());
}

void RandomPlayer::escape() {
    // A level left running by an earlier spell is played on; only without one is a new escape
    // started from the menu.
    if (!Game::sceneLevel) {
        calmDown();
        careful_.startEscape(anyOpenStage(dice_));
    }
    const int restlessness = dice_.anyOf({30, 300, 3000});
    for (int frames = dice_.between(500, 3000); frames > 0 && Game::sceneLevel; --frames) {
        autopilot_.steer();
        if (stageIs(GameState::Over) && dice_.oneIn(10)) careful_.tryTap(game_.view().gameOver.btn_revive_on);
        // While the stage runs, touches can be rare enough to leave the autopilot in charge: at
        // 3000, an idle finger comes down about once in the longest spell. In the other states a
        // fixed 20 keeps panels and pages being pressed.
        fingers_.fidget(stageIs(GameState::Start) || stageIs(GameState::PreStart) ? restlessness : 20);
        step();
    }
}

/// This is the proof that the player has not been left with nothing to press.
void RandomPlayer::calmDown() {
    fingers_.liftAll();
    step();
    step();
    careful_.reachMenu();
}

void RandomPlayer::restart() {
    services_.hangUp();
    game_.launch();
    GameDB.TUTORIAL_MODE = withTutorial;
    mash();
}

void RandomPlayer::startOver() {
    game_.records = {};
    game_.launch();
    if (!dice_.oneIn(5)) {
        inventProgress(dice_);
        // The invented progress has to be saved here, since restart() launches the game once more
        // and it would otherwise be lost with this program. One time in five the records stay
        // empty, for a player who begins from nothing.
        saveToLocalcache();
    }
    restart();
}

void RandomPlayer::step() {
    services_.update();
    sufferMishap();
    if (stageIs(GameState::Start)) twistFate();
    referee_.step();

    if (dice_.oneIn(40)) game_.app().render(1);
    game_.renderer.rasterised.clear();
    // The restart plays a mash of its own, made of further steps, before it returns to the loop
    // that called this step. That loop must therefore not assume that its scene still exists;
    // escape() tests for the level before each frame.
    if (game_.exited) restart();
}

void RandomPlayer::sufferMishap() {
    // The way to the game-over panel is short and seldom taken, so it would hardly ever be interrupted.
    const bool zooming = stageIs(GameState::Start) && Game::sceneLevel->inGameOver;
    if (dice_.oneIn(zooming ? 30 : 500)) goToBackground();
    if (dice_.oneIn(1000)) game_.audio.busy = dice_.oneIn(4);
    if (dice_.oneIn(2000)) {
        platform::Date& date = game_.calendar.date;
        // Days stop at 28 so that the date exists in every month, and months count from 0. The
        // year goes back in one case of four, stays in one and advances in two, so the clock may
        // also run backwards.
        date = {dice_.between(1, 28), dice_.between(0, 11), date.year + dice_.anyOf({-1, 0, 1, 1})};
    }
    if (dice_.oneIn(3000)) {
        game_.renderer.screen =
            dice_.anyOf<platform::Size>({{900, 600}, {480, 320}, {1920, 1080}, {600, 900}});
        game_.app().resize();
    }
}

// These frames go to the referee directly and not through step(), so no service answers and no
// second mishap comes in between. The draw may be 0, which brings the game back without a frame in
// the background.
void RandomPlayer::goToBackground() {
    game_.app().deactivate();
    for (int frames = dice_.between(0, 30); frames > 0; --frames) {
        fingers_.fidget(10);
        referee_.step();
    }
    game_.app().activate();
}

/// Brings on early what a stage would take minutes to get to, so that such events meet one another.
void RandomPlayer::twistFate() {
    const LevelView view = game_.view();
    if (!GameDB.FIRSTTIMEPLAY_TUTORIAL_FINISHED) return;
    // Adds the stage's whole required distance at once, so it is covered however far the hero has
    // come.
    if (dice_.oneIn(700)) GameDB.CURRENTDISTANCESTAGE += GameDB.STAGE_DISTANCEREQUIRED[GameDB.STAGE_ACTIVE];
    if (dice_.oneIn(1000)) game_.level().callNewsEvent(TextDB::getRandomTextID());
    if (!GameDB.heroAlive) return;

    if (dice_.oneIn(2500) && !view.powersuit.visible) {
        game_.level().createParticle(kPowerSuitPickup.kind, kPowerSuitPickup.x, kPowerSuitPickup.y);
    }
    if (dice_.oneIn(2500)) game_.find<Hero>()->setActiveBuff(dice_.anyOf(kAll<Buff>));
    if (dice_.oneIn(500)) game_.find<Hud>()->coin_gained += dice_.between(1, 500);
    // Leaves the last hit to be landed in play: if 30 hits are needed, the counter is set to 29.
    if (dice_.oneIn(2500) && !view.combo.inComboTime)
        game_.find<ComboCounter>()->combohit = GameDB.COMBOTIMEHIT - 1;
}

} // namespace test
