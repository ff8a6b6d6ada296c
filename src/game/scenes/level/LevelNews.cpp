/*
 * Decides when news appears and carries out what it announces. animateNews counts down to a roll
 * whose chance level rises with each miss, and callNewsEvent shows the text and writes the effect
 * into GameDB or the scene. Most effects are temporary: they share one timer, which
 * animateGlobalBuff runs down before setGlobalBuffInEffect clears them all together.
 */
#include <algorithm>
#include <utility>

#include "game/database/GameDB.h"
#include "game/ext/Random.h"
#include "game/scenes/level/LevelScene.h"
#include "game/scenes/level/NewsTicker.h"
#include "game/scenes/level/Scatter.h"
#include "game/scenes/level/terrain/Grid.h"

namespace game {
namespace {

enum class NewsEffect {
    None,
    WeakGuards,
    ToughGuards,
    StrongGuards,
    DoubleChips,
    Patrol,
    Jam,
    Heal,
    NewEquipment
};

// An id that is not listed is plain news, which shows its text and changes nothing.
constexpr NewsEffect effectOf(int id) {
    switch (id) {
        case 12:
        case 18:
        case 19:
        case 20:
        case 21:
        case 31: return NewsEffect::WeakGuards;
        case 13: return NewsEffect::Jam;
        case 14: return NewsEffect::Heal;
        case 15: return NewsEffect::DoubleChips;
        case 24: return NewsEffect::Patrol;
        case 32: return NewsEffect::StrongGuards;
        case 33: return NewsEffect::ToughGuards;
        case 35: return NewsEffect::NewEquipment;
        default: return NewsEffect::None;
    }
}

/// For the wait until the next roll, at each chance level.
constexpr Scatter kWaitScatter[] = {{5, 5}, {3, 4}, {1, 3}};
// Levels run from 1 to this, so the tables are read at level - 1 and the ones in GameDB need as
// many entries.
constexpr int kTopLevel = std::size(kWaitScatter);
constexpr Scatter kBuffScatter{5, 6};

constexpr double kPatrolX = 500;
constexpr int kHealing = 2;

} // namespace

void LevelScene::animateNews() {
    // The wait does not run on while news is being shown.
    if (scenarios.toggle_spawnrandomnews && !ticker->inNews()) rollForNews();

    // The flag is taken only when the ticker's animate returns true, so the bots wait for that,
    // and then come once, one on each line.
    if (ticker->animate() && std::exchange(GameDB.PATROLBOTACTIVATED, false)) {
        for (const int line : {3, 2, 1}) {
            createActor(ActorKind::PatrolBot, kPatrolX, Actor_Line_PositionY(ActorKind::PatrolBot)[line]);
        }
    }
}

void LevelScene::rollForNews() {
    if (--news.countertime_spawnrandomnews > 0) return;

    int& level = news.spawnrandomnews_level;
    if (roll(100) <= GameDB.SPAWNTIMENEWS_CHANCE[level - 1]) {
        callNewsEvent(TextDB::getRandomTextID());
        level = 1;
    } else {
        // Misses lead from 1 to 2 to 3 and stay there, while a hit goes back to 1. The next wait
        // already uses the new level.
        level = std::min(level + 1, kTopLevel);
    }
    news.countertime_spawnrandomnews = GameDB.SPAWNTIMENEWS_TIME[level - 1] + kWaitScatter[level - 1].draw();
}

void LevelScene::callNewsEvent(int id) {
    ticker->announce(TextDB::getRandomText(id), TextDB::getRandomTextTime(id).value());

    switch (effectOf(id)) {
        // These return, because they start no global buff.
        case NewsEffect::None: return;
        case NewsEffect::Heal: return healHero(kHealing);
        // Not among the fields that setGlobalBuffInEffect resets, so this outlasts the timer.
        case NewsEffect::NewEquipment: GameDB.ACTOR_UPGRADEHP = GameDB.ACTOR_UPGRADEPOWER = 1; return;

        case NewsEffect::WeakGuards: GameDB.ACTOR_UPGRADEHP_TEMPORARILY = -1; break;
        case NewsEffect::ToughGuards: GameDB.ACTOR_UPGRADEHP_TEMPORARILY = 1; break;
        case NewsEffect::StrongGuards: GameDB.ACTOR_UPGRADEPOWER_TEMPORARILY = 1; break;
        case NewsEffect::DoubleChips: GameDB.CHIPVALUEMULT_TEMPORARILY = 2; break;
        case NewsEffect::Patrol: GameDB.PATROLBOTACTIVATED = true; break;
        case NewsEffect::Jam:
            // In the suit the news is still announced, but nothing is jammed and no timer starts.
            if (hero->isInPowerSuit) return;
            jamWeapon();
            break;
    }
    setGlobalBuffInEffect(true);
}

void LevelScene::healHero(int halfHearts) {
    if (!GameDB.heroAlive) return;
    // Capped at the total: 5 of 6 with 2 added gives 6.
    hero->HP = std::min(hero->HP + halfHearts, GameDB.HERO_TOTALHP);
    refreshHP();
}

void LevelScene::jamWeapon() {
    news.weapon_jammed = true;
    for (ActionButton* button : {&controls->btn_action1, &controls->btn_action2}) {
        button->empty();
        // Drops a press still held, which animateAction would otherwise act on.
        button->pushed = false;
    }
}

// Switching on again during a buff restarts the timer without clearing the earlier effect, so both
// end together. A new temporary effect has to be reset here too.
void LevelScene::setGlobalBuffInEffect(bool on) {
    GameDB.GLOBALBUFF_INEFFECT = on;
    news.countertime_globalbufftime = on ? GameDB.GLOBALBUFF_TIME + kBuffScatter.draw() : 0;
    if (on) return;
    news.weapon_jammed = false;
    GameDB.CHIPVALUEMULT_TEMPORARILY = 0;
    GameDB.ACTOR_UPGRADEHP_TEMPORARILY = 0;
    GameDB.ACTOR_UPGRADEPOWER_TEMPORARILY = 0;
    GameDB.PATROLBOTACTIVATED = false;
}

void LevelScene::animateGlobalBuff() {
    if (GameDB.GLOBALBUFF_INEFFECT && --news.countertime_globalbufftime <= 0) setGlobalBuffInEffect(false);
}

} // namespace game
