/*
 * Samples the game's global scene pointers and flags and turns them into names of places. Each
 * look hands the scenes that are ready to their own functions, and these pass their conditions to
 * one note function, which keeps a name the first time its condition holds. A place that comes and
 * goes between two looks is missed.
 */
#include "game/play/Tour.h"

#include "game/Game.h"
#include "game/database/GameDB.h"
#include "game/scenes/TitleScene.h"
#include "game/scenes/level/LevelScene.h"
#include "game/scenes/menu/MenuScene.h"

namespace test {

using namespace game;

void Tour::look() {
    note("logo", Game::sceneLogo);
    // The null check comes first; a scene that is still loading is left unread.
    if (Game::sceneTitle && Game::sceneTitle->LoadingDone) lookAtTitle();
    if (Game::sceneMenu && Game::sceneMenu->LoadingDone) lookAtMenu();
    if (Game::sceneLevel && Game::sceneLevel->gameState != GameState::Idle) lookAtLevel();
}

void Tour::lookAtTitle() {
    const TitleScene& title = *Game::sceneTitle;
    // One name per look, the first that holds: while the comic plays, a daily login that shows as
    // well is not noted as a chest.
    note(title.playintro ? "comic" : title.showsDailyLogin() ? "chest" : title.inQuery ? "query" : "title");
}

void Tour::lookAtMenu() {
    static constexpr EnumArray<MenuPage, std::string_view> kPages{
        {"home page", "character page", "customize page", "power-up page", "setting page"}};

    const MenuScene& menu = *Game::sceneMenu;
    note(kPages[menu.prevmenu]);
    note("results", menu.changingmission);
    note("hero bought", menu.characterlevelup);
    note("power-up bought", menu.poweruplevelup);
    note("costume bought", menu.costumeunlocked);
    note("stage select", menu.selectstage.background->visible);
    note("video offer", menu.offers.videoads_bg->visible);
    note("share offer", menu.offers.facebook_bg_menu->visible);
    note("menu tutorial", menu.tutorial.box->visible);
}

void Tour::lookAtLevel() {
    static constexpr EnumArray<StageId, std::string_view> kStages{
        {"stage 1", "stage 2", "stage 3", "stage 4", "stage 5"}};

    const GameState state = Game::sceneLevel->gameState;
    const LevelView view = Game::sceneLevel->view();
    note(kStages[GameDB.STAGE_ACTIVE]);
    note(toText(GameDB.activeHero()));
    note("costume worn", !isDefault(view.hero.NAME));
    note("pause page", view.pausePage.visible);
    note("exit query", view.pausePage.inQueryExit());
    note("level tutorial", view.tutorialBox.visible);
    note("buff", view.hero.buff().has_value());
    note("suit", view.hero.isInPowerSuit);
    note("fever time", view.combo.inComboTime);
    note("game over", state == GameState::Over);
    note("revive", view.hero.isInvulnerable);
    note("teleporter", view.exit.ActivateTeleporter);
    note("ending", state == GameState::End);
}

void Tour::note(std::string_view place, bool isThere) {
    // The set is searched by string_view; a string is built only for a new place and then copied
    // to the list that keeps the order.
    if (isThere && !known_.contains(place)) visited_.push_back(*known_.emplace(place).first);
}

// Filters its own copy of the list. A name that no look ever notes, such as a misspelt one, stays
// in the result however long the game runs.
std::vector<std::string> Tour::notVisited(std::vector<std::string> places) const {
    std::erase_if(places, [this](const std::string& place) { return known_.contains(place); });
    return places;
}

} // namespace test
