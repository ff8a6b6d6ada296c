/*
 * Advances the game by one frame and throws at the first rule that the new state breaks. Money is
 * judged by comparing accounts from before and after the frame, while music, menu and level are
 * judged by their state alone. Scenes that are still loading skip the menu and level checks.
 * Instead, the first frame of each loading period takes a census, which is held against the first
 * one for the same scene to find what has piled up.
 */
#include "game/play/Referee.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "game/Game.h"
#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/scenes/TitleScene.h"
#include "game/scenes/level/Heights.h"
#include "game/scenes/menu/MenuScene.h"

namespace test {
namespace {

using namespace game;

/// Walking the tree is slow, and a list that has gone wrong stays wrong.
constexpr int kFramesBetweenTreeChecks = 16;
/// Far more than a busy screen holds.
constexpr std::size_t kMostObjects = 300;
/// A fade and a delayed stop for each track, which may outlast their scene.
constexpr std::size_t kMostMusicFades = 2 * NameListDB::kMusic.size();

void require(bool holds, const char* rule) {
    if (!holds) throw std::logic_error(std::string("broken rule: ") + rule);
}

// What the current levels and costumes cost in total. Spending moves value from the balance to
// this sum, which lets checkAccount() tell a purchase from a loss.
long long valueOfPurchases() {
    const auto sum = [](const PerLevel& costs, int level) {
        require(level >= 0 && level <= kMaxLevel, "a level is between 0 and 10");
        // A level is worth the costs of all steps up to it: level 3 adds entries 0, 1 and 2, level
        // 0 adds nothing. The range is checked first because the level is used as an offset into
        // the costs.
        return std::accumulate(costs.begin(), costs.begin() + level, 0LL);
    };
    long long value = 0;
    for (const int level : GameDB.HERO_LEVEL) value += sum(GameDB.HERO_LEVEL_COST, level);
    for (const PowerUp type : kAll<PowerUp>)
        value += sum(GameDB.POWERUP[type].LEVEL_COST, GameDB.POWERUP_LEVEL[type]);
    for (const Costume costume : kAll<Costume>)
        value += GameDB.owns(costume) ? GameDB.COSTUME[costume].COST : 0;
    return value;
}

// Declaring an Account takes the snapshot, as the initialisers read the globals at that moment.
// They run in order of declaration, so inMenu has to stay above earning, which uses it.
struct Account {
    long long balance = GameDB.TOTALCOIN;
    long long purchases = valueOfPurchases();
    bool inMenu = Game::sceneMenu && Game::sceneMenu->LoadingDone;
    bool earning = Game::sceneTitle || (inMenu && Game::sceneMenu->changingmission);
};

void checkAccount(const Account& before) {
    const Account now;
    require(now.balance >= 0, "the balance is never negative");
    require(GameDB.owns(GameDB.HERO_ACTIVE), "the hero wears a costume that is owned");

    // A fare is due only in the frame that leads from the menu into a level.
    const int fare = before.inMenu && Game::sceneLevel ? GameDB.STAGE_COST[GameDB.STAGE_ACTIVE] : 0;
    // Purchases and fare are added back, so correct spending comes to 0. A costume for 300 bought
    // from 1000 gives 700 - 1000 + 300 = 0; a fare of 50 gives 950 - 1000 + 50 = 0. A negative
    // result means that chips vanished, a positive one that they were earned.
    const long long income = now.balance - before.balance + now.purchases - before.purchases + fare;
    require(income >= 0, "chips only go for a purchase or a fare, at its price");
    // The scene at the start of the frame decides, since the step may already have left it.
    require(income == 0 || before.earning, "in a frame, chips only come from the chest and the results");

    if (!now.inMenu || now.balance == before.balance) return;
    require(Game::sceneMenu->frame.textfield_totalcoin->text() == std::to_string(now.balance),
            "the menu shows a new balance at once");
}

void checkMenu(const MenuScene& menu) {
    if (menu.busy()) return;
    // The panels are looked up by page, so they must be listed in the order of MenuPage.
    const EnumArray<MenuPage, const display::Image*> panels{{menu.home.panel, menu.character.panel,
                                                             menu.customize.panel, menu.powerup.panel,
                                                             menu.setting.panel}};
    for (const MenuPage page : kAll<MenuPage>) {
        const double wanted = page == menu.prevmenu ? 1 : 0;
        require(std::abs(panels[page]->alpha - wanted) < 0.01, "a menu at rest shows exactly one page");
    }
}

template <class Object>
void checkObjects(std::span<const Object* const> list, const LevelScene& level, bool againstTree) {
    require(list.size() <= kMostObjects, "objects leave the stage again");
    for (const Object* object : list) {
        require(object->shadow.x == object->x && object->shadow.y == object->y,
                "a shadow follows its object");
    }
    if (!againstTree) return;

    std::vector<const Object*> children;
    for (const display::DisplayObject* child : level.children()) {
        if (const auto* object = dynamic_cast<const Object*>(child)) children.push_back(object);
    }
    // The order may differ, but each object must occur equally often in both, so a leftover, a
    // missing entry and a duplicate all break the rule.
    require(std::ranges::is_permutation(list, children), "an object list matches the display tree");
}

void checkLevel(const LevelScene& level, bool againstTree) {
    const LevelView view = level.view();
    checkObjects(view.actors, level, againstTree);
    checkObjects(view.particles, level, againstTree);
    checkObjects(view.platforms, level, againstTree);

    const Hero& hero = view.hero;
    require(hero.HP >= 0 && hero.HP <= GameDB.HERO_TOTALHP, "health is between none and full");
    require(GameDB.heroAlive == (hero.HP > 0), "the hero lives as long as there is health");
    require(hero.y > 0 && hero.y <= Line_PositionY[3] + 8, "the hero stays between the top and the floor");
    require(GameDB.heroCurrentLine >= 1 && GameDB.heroCurrentLine <= 3, "the hero is on one of the lines");
    // The hero's own picture may be hidden while the power suit or the active teleporter stands in
    // for it.
    const bool seen = hero.visible || view.powersuit.visible || view.exit.ActivateTeleporter;
    require(seen || !GameDB.heroAlive, "a living hero can be seen");
    require(view.hud.coin_current >= 0, "the chips of the escape are never negative");
    // The comparison works both ways: a panel that shows in another state breaks the rule, and so
    // does a missing one at game over. The pause rule below is built alike.
    require(view.gameOver.visible == (level.gameState == GameState::Over),
            "the panel shows at game over only");
    require((view.pausePage.visible || view.tutorialBox.visible) == (level.gameState == GameState::Pause),
            "a stage stands still exactly while a page or a box is open");
}

void checkMusic(const FakeAudio& audio, bool active) {
    // With the game active and the volume above zero, music may sound and there is nothing to
    // check. Otherwise each track must either have no playing channel or have one at volume 0.
    if (active && GameDB.GAMEVOLUMEBGM > 0) return;
    for (const std::string_view track : NameListDB::kMusic) {
        const FakeChannel* channel = audio.playing(std::string(track));
        require(!channel || channel->transform().volume == 0,
                "music is silent when off or in the background");
    }
}

bool loading() {
    return (Game::sceneTitle && !Game::sceneTitle->LoadingDone) ||
           (Game::sceneMenu && !Game::sceneMenu->LoadingDone) ||
           (Game::sceneLevel && Game::sceneLevel->gameState == GameState::Idle);
}

} // namespace

void Referee::step() {
    // Has to be taken before the game steps, or both accounts would show the same state and no
    // change would be seen.
    const Account before;
    game_.step();
    tour_.look();

    checkAccount(before);
    checkMusic(game_.audio, game_.stage().running());
    require(game_.records.setAsideTexts.empty(), "the game can read what it has saved");
    if (loading()) {
        // The exchange yields the old flag and sets it, so a load that lasts many frames is
        // checked in its first one only. The flag is cleared once nothing is loading, which arms
        // the check for the next scene.
        if (!std::exchange(wasLoading_, true)) checkNewScene();
        return;
    }
    wasLoading_ = false;
    if (Game::sceneMenu) checkMenu(*Game::sceneMenu);
    if (Game::sceneLevel) checkLevel(*Game::sceneLevel, game_.frameCount() % kFramesBetweenTreeChecks == 0);
}

void Referee::checkNewScene() {
    const Census now = takeCensus();
    // On the first visit to a scene its own census is stored and compared with itself, which
    // passes. Later visits leave the stored one untouched, so slow growth cannot shift the
    // measure.
    const Census& first = firstCensus_.try_emplace(*Game::ActiveScene, now).first->second;
    require(now.objects == first.objects, "no object outlives its scene");
    require(now.listeners == first.listeners, "the listeners do not grow from scene to scene");
    require(now.frameHandlers == first.frameHandlers, "the frame handlers do not grow from scene to scene");
    // The clock alone is allowed some excess, because music fades of the previous scene may still
    // be running.
    require(now.clockEntries <= first.clockEntries + kMostMusicFades,
            "the clock does not grow from scene to scene");
}

Referee::Census Referee::takeCensus() {
    Census census{.frameHandlers = game_.stage().frameHandlerCount(),
                  .clockEntries = game_.stage().clock().size()};
    // Listeners are added up over all objects that the driver lists, so one left behind on a
    // lasting object shows in the sum even when the number of objects is unchanged.
    for (const display::DisplayObject* object : game_.objects()) {
        ++census.objects;
        census.listeners += object->listenerCount();
    }
    return census;
}

} // namespace test
