/*
 * Finds its way through the title, menu and level screens with single touches and the Back key.
 * Everything that takes time goes through repeatUntil or tapAt, which let the referee step the
 * game. reachMenu looks at the current scene before each step and makes at most one move, so it
 * can start from any screen. The other menu methods expect a menu at rest and throw when a control
 * can't be touched or a goal takes too long.
 */
#include "game/play/CarefulPlayer.h"

#include <algorithm>
#include <stdexcept>

#include "game/Game.h"
#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/scenes/TitleScene.h"

namespace test {
namespace {

using namespace game;
using display::DisplayObject;

/// The longest stage takes a little over 20,000 frames.
constexpr int kPatience = 30'000;
constexpr display::Point kBesideTheChest{20, 280};

MenuScene& menuScene() {
    // A touch may have led out of the menu; throwing here names the trouble instead of following a
    // null pointer.
    if (!Game::sceneMenu) throw std::runtime_error("the menu has gone");
    return *Game::sceneMenu;
}

// A null object is allowed: the casts then give null and the answer is "something". The error
// messages in tap count on that.
std::string nameOf(const DisplayObject* object) {
    if (const auto* button = dynamic_cast<const display::Button*>(object)) return button->texture()->name;
    if (const auto* image = dynamic_cast<const display::Image*>(object)) return image->texture()->name;
    if (const auto* field = dynamic_cast<const display::TextField*>(object)) return '"' + field->text() + '"';
    return "something";
}

} // namespace

void CarefulPlayer::repeatUntil(std::string_view goal, const std::function<bool()>& reached,
                                const std::function<void()>& act) {
    // The limit counts frames from the moment of the call, not rounds of the loop: a wait that
    // begins at frame 1,000 gives up after frame 31,000. A goal that is already reached costs no
    // frame at all.
    const long long deadline = game_.frameCount() + kPatience;
    while (!reached()) {
        if (game_.frameCount() > deadline)
            throw std::runtime_error("stuck on the way to " + std::string(goal));
        act();
        referee_.step();
    }
}

void CarefulPlayer::waitFor(std::string_view goal, const std::function<bool()>& reached) {
    repeatUntil(goal, reached, [] {});
}

void CarefulPlayer::playUntil(std::string_view goal, const std::function<bool()>& reached) {
    repeatUntil(goal, reached, [this] { autopilot_.steer(); });
}

bool CarefulPlayer::canTouch(const DisplayObject* control, display::Point at) {
    // The hit object is the one that would get the touch, so anything lying over the control makes
    // this fail.
    const DisplayObject* hit = control && control->showing() ? game_.hit(at) : nullptr;
    // The picture of a button stands for the button.
    return hit && (hit == control || hit == control->parent());
}

bool CarefulPlayer::canTouch(const DisplayObject* control) {
    // Only the centre counts: a control that is covered just at its edge can still be touched.
    return control && canTouch(control, control->stageBounds().centre());
}

void CarefulPlayer::tapAt(display::Point at) {
    game_.press(at);
    // Press and release fall into separate steps, so the game runs once with the finger down.
    referee_.step();
    game_.release(at);
    referee_.step();
}

bool CarefulPlayer::tryTap(const DisplayObject* control) {
    if (!canTouch(control)) return false;
    tapAt(control->stageBounds().centre());
    return true;
}

void CarefulPlayer::tap(const DisplayObject* control) {
    if (tryTap(control)) return;
    // Null and hidden controls are sorted out first, because the message below reads the bounds of
    // the control.
    if (!control || !control->showing()) throw std::runtime_error(nameOf(control) + " is hidden");
    throw std::runtime_error(nameOf(control) + " is under " +
                             nameOf(game_.hit(control->stageBounds().centre())));
}

void CarefulPlayer::use(const DisplayObject* control) {
    // The wait below needs the menu to be there still, so a control that leaves the menu has to go
    // through tap instead.
    tap(control);
    waitFor("a menu at rest", [] { return menuScene().idle(); });
}

void CarefulPlayer::openPage(MenuPage page) {
    use(menuScene().frame.tab[page]);
    if (menuScene().prevmenu != page) throw std::runtime_error("a tab does not open its page");
}

void CarefulPlayer::startEscape(StageId stage) {
    use(menuScene().frame.btn_escape);
    use(menuScene().selectstage.locked[stage]);
    // GO replaces the menu by the level, hence tap and not use. The level has to exist by the end
    // of the two steps that a tap takes, as the next line checks.
    tap(menuScene().selectstage.btngo);
    if (!Game::sceneLevel || GameDB.STAGE_ACTIVE != stage)
        throw std::runtime_error("GO does not start the stage");
    waitFor("the countdown", [] { return Game::sceneLevel->gameState == GameState::PreStart; });
}

void CarefulPlayer::reachMenu() {
    // With none of the three scenes present, as between two screens, it does nothing and the game
    // just steps on.
    const auto stepTowardsMenu = [this] {
        if (Game::sceneTitle) return leaveTitle();
        if (Game::sceneMenu) return clearMenu();
        if (Game::sceneLevel) return leaveLevel();
    };
    repeatUntil(
        "the menu", [this] { return menuIsFree(); }, stepTowardsMenu);
}

bool CarefulPlayer::menuIsFree() {
    const MenuScene* menu = Game::sceneMenu;
    if (!menu || !menu->LoadingDone || !menu->idle()) return false;
    const menu::Offers& offers = menu->offers;
    // An open panel counts as in the way even if the buttons checked below could still be touched.
    if (offers.videoads_bg->visible || offers.facebook_bg_menu->visible ||
        menu->selectstage.background->visible) {
        return false;
    }
    return canTouch(menu->frame.btn_escape) &&
           std::ranges::all_of(menu->frame.tab, [this](const DisplayObject* tab) { return canTouch(tab); });
}

void CarefulPlayer::leaveTitle() {
    const TitleScene& title = *Game::sceneTitle;
    // While the title loads or the intro is being skipped, it waits and sends nothing.
    if (!title.LoadingDone || title.skipintro) return;
    if (title.playintro) return game_.back();
    if (title.showsDailyLogin()) {
        // If the chest can't be touched, the tap goes to a fixed point next to it, whatever lies
        // there.
        if (!tryTap(game_.find(NameListDB::UI_DAILYLOGIN_IDLE))) tapAt(kBesideTheChest);
    } else if (!title.inQuery) {
        tap(game_.find(NameListDB::TITLEMENU));
    } else if (!tryTap(game_.find(NameListDB::UI_BTN_SIGNINGUEST))) {
        game_.back();
    }
}

void CarefulPlayer::clearMenu() {
    const MenuScene& menu = menuScene();
    if (!menu.LoadingDone || menu.busy()) return;
    if (const display::Image* arrow = menu.tutorial.arrow_down; arrow->visible) {
        const auto distance = [arrow](const DisplayObject* tab) {
            return std::abs(tab->stageBounds().centre().x - arrow->stageBounds().centre().x);
        };
        // Picks the tab whose centre is nearest to the arrow sideways. With the arrow at 200 and
        // tabs at 100, 190 and 300, the distances are 100, 10 and 100, so the second is tapped.
        return tap(std::ranges::min(menu.frame.tab, {}, distance));
    }
    for (const DisplayObject* closer : {menu.tutorial.box, menu.offers.videoads_btn_close,
                                        menu.offers.facebook_btn_close, menu.selectstage.btnclose}) {
        // Closers that are hidden or covered are passed over, and one touch is enough for this
        // step.
        if (tryTap(closer)) return;
    }
}

void CarefulPlayer::leaveLevel() {
    const GameState state = Game::sceneLevel->gameState;
    if (state == GameState::Idle) return;
    const LevelView view = game_.view();
    // If the home button can't be touched yet, the checks below still run and a later step tries
    // again.
    if (state == GameState::Over && tryTap(view.gameOver.btn_home)) return;
    if (view.tutorialBox.visible) return tap(view.tutorialBox.tutorial_box_4);

    // A first play that is left by the pause page starts again, so that one has to be lost.
    const bool firstPlay = GameDB.TUTORIAL_MODE && GameDB.FIRSTTIMEPLAY;
    const PausePage& page = view.pausePage;
    // The question comes before the page that asked it. A normal exit takes three calls: pause,
    // home, yes. A first play answers no and resumes, so it runs on unsteered until it is lost.
    if (page.inQueryExit()) return tap(firstPlay ? page.btn_no : page.btn_yes);
    if (page.visible) return tap(firstPlay ? page.btn_resume : page.btn_home);
    // The pause button may be out of reach for a while, so a failed try is no error.
    if (state == GameState::Start && GameDB.heroAlive && !firstPlay) tryTap(view.controls.btn_pause);
}

} // namespace test
