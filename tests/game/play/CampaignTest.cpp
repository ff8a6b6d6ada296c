/*
 * Plays whole games through the real screens and checks what they leave in GameDB. The first test
 * runs four chapters on one Campaign: a lost escape, a round of shopping, a run to the ending, and
 * a restart followed by stage five. Each chapter begins in the state that the one before it left,
 * so their order matters. The second test writes a diary of a run and compares diaries to show
 * that the seed alone decides what happens.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "game/Game.h"
#include "game/database/GameDB.h"
#include "game/play/CarefulPlayer.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;

/// A new save, played by touches and the Back key. Health and chips are all that it is ever granted.
class Campaign : public LevelDriver {
public:
    explicit Campaign(std::uint32_t seed) : LevelDriver({.seed = seed}) {}

    // The player keeps a reference to the referee, so the referee is declared first and is
    // destroyed last.
    Referee referee{*this};
    CarefulPlayer player{*this, referee};

    // There is no check for null here, so this may only be called while the menu is the current
    // scene.
    static MenuScene& menu() { return *Game::sceneMenu; }

    /// Returns when the teleporter has led to another stage or to the ending.
    void passTeleporter() {
        player.playUntil("the teleporter", [this] {
            return level().gameState == GameState::Start && view().exit.ActivateTeleporter;
        });
        // The autopilot no longer steers from here on; the game just runs until the state changes.
        player.waitFor("the way out", [this] { return level().gameState != GameState::Start; });
    }

    void grantChips(int chips) {
        GameDB.addChips(chips);
        // The chips went straight into the database, so the menu has to be told to show the new
        // balance.
        menu().refreshTotalCoin();
    }

    void restart() {
        launch();
        player.reachMenu();
    }
};

void loseFirstEscape(Campaign& game) {
    game.player.reachMenu();
    EXPECT_THAT(game.referee.tour().visited(), ElementsAre("logo", "comic", "chest", "title", "home page"));
    const int fromTheChest = GameDB.TOTALCOIN;
    EXPECT_THAT(fromTheChest, testing::AnyOf(5000, 7500, 10000));

    game.player.startEscape(StageId::Stage_1);
    // The second condition ends the play if the hero dies before the fifth chip; without it the
    // player would go on until it ran out of patience.
    game.player.playUntil("a few chips", [&] {
        return game.view().hud.coin_current >= 5 || game.level().gameState == GameState::Over;
    });
    // Left alone, a new hero does not get much farther.
    game.player.waitFor("a game over", [&] { return game.level().gameState == GameState::Over; });
    game.player.reachMenu();
    EXPECT_EQ(GameDB.ESCAPECOUNT, 1);
    EXPECT_GT(GameDB.TOTALCOIN, fromTheChest);
}

void goShopping(Campaign& game) {
    const MenuScene& menu = game.menu();
    const int earned = GameDB.TOTALCOIN;
    // These 131,300 chips are exactly what the chapter spends, so the balance has to be back at
    // the earned sum in the end. A changed price fails there, or earlier if a purchase can't be
    // paid for.
    game.grantChips(300 + 51'000 + 80'000);

    game.player.openPage(MenuPage::PowerUp);
    game.player.use(menu.powerup.btn_upgrade_on);
    EXPECT_EQ(GameDB.POWERUP_LEVEL[PowerUp::Shield], 1);

    game.player.openPage(MenuPage::Character);
    game.player.use(menu.character.btn_hero[HeroId::Vo]);
    // The upgrades go to the hero picked just before, which is why only the middle level rises.
    for (int i = 0; i < 5; ++i) game.player.use(menu.character.btn_upgrade_on);
    EXPECT_THAT(GameDB.HERO_LEVEL.values, ElementsAre(0, 5, 0));

    game.player.openPage(MenuPage::Customize);
    game.player.use(menu.customize.btn_costume_off[Costume::Vo_Lion]);
    game.player.use(menu.customize.btn_buy_on);
    EXPECT_EQ(GameDB.HERO_ACTIVE, Costume::Vo_Lion);
    EXPECT_EQ(GameDB.TOTALCOIN, earned);
}

void escapeToTheEnding(Campaign& game) {
    GameDB.GODMODE = true;
    game.player.startEscape(StageId::Stage_1);
    EXPECT_EQ(game.view().hero.NAME, Costume::Vo_Lion);

    double metres = 0;
    for (const StageId stage : kAll<StageId>) {
        // From the second round on, this also proves that the last teleporter led to the next
        // stage in order.
        ASSERT_EQ(GameDB.STAGE_ACTIVE, stage);
        ASSERT_FALSE(GameDB.GAMECOMPLETED);
        const int chips = GameDB.CURRENTCOININSTAGE;
        game.passTeleporter();
        EXPECT_GT(GameDB.CURRENTCOININSTAGE, chips);
        // The distance adds up over the stages. If 600 metres were behind the hero and this stage
        // required 500, the total would have to be above 1,100.
        EXPECT_GT(GameDB.TOTALDISTANCESTAGE, metres + GameDB.STAGE_DISTANCEREQUIRED[stage]);
        metres = GameDB.TOTALDISTANCESTAGE;
    }
    ASSERT_EQ(game.level().gameState, GameState::End);

    game.player.reachMenu();
    // The run through all the stages counts as one escape, on top of the lost one.
    EXPECT_EQ(GameDB.ESCAPECOUNT, 2);
    EXPECT_GT(GameDB.KILLCOUNT, 30);
    EXPECT_GT(GameDB.TOTALMISSIONACCOMPLISHED, 0);
}

void comeBackToStageFive(Campaign& game) {
    const int balance = GameDB.TOTALCOIN;
    game.restart();
    EXPECT_EQ(GameDB.TOTALCOIN, balance);
    EXPECT_EQ(GameDB.HERO_ACTIVE, Costume::Vo_Lion);
    ASSERT_TRUE(GameDB.GAMECOMPLETED);

    // Set again, so that this chapter does not depend on the flag outliving the restart.
    GameDB.GODMODE = true;
    game.player.startEscape(StageId::Stage_5);
    game.passTeleporter();
    ASSERT_EQ(GameDB.STAGE_ACTIVE, StageId::Stage_1);

    game.player.waitFor("the next stage", [&] { return game.level().gameState == GameState::Start; });
    // The meter goes on counting from stage five into the new round instead of starting at zero.
    EXPECT_GT(game.view().hud.meter_current, GameDB.STAGE_DISTANCEREQUIRED[StageId::Stage_5]);
    EXPECT_EQ(GameDB.COIN_LEVEL, CoinLevel::Coin_Level_4);

    game.player.reachMenu();
    // Only the price of starting at stage five is gone; the chips picked up on the way are not
    // paid out.
    EXPECT_EQ(GameDB.TOTALCOIN, balance - GameDB.STAGE_COST[StageId::Stage_5])
        << "an abandoned escape pays nothing";
}

TEST(Campaign, ANewSaveIsPlayedToTheEndingAndRoundAgain) {
    constexpr std::uint32_t kSeed = 1;
    SCOPED_TRACE("seed " + std::to_string(kSeed));
    Campaign game(kSeed);
    for (const auto chapter : {loseFirstEscape, goShopping, escapeToTheEnding, comeBackToStageFive}) {
        // An ASSERT inside a chapter only leaves that chapter, so this check is what keeps the
        // next one from starting on a broken state.
        ASSERT_NO_FATAL_FAILURE(chapter(game));
    }
}

/// A line for each second of a first escape, then the record that it leaves.
std::vector<std::string> diaryOfFirstEscape(std::uint32_t seed) {
    Campaign game(seed);
    game.player.reachMenu();
    GameDB.GODMODE = true;
    game.player.startEscape(StageId::Stage_1);

    std::vector<std::string> diary;
    while (game.level().gameState != GameState::Idle) {
        const LevelView view = game.view();
        std::ostringstream line;
        line << view.hero.y << ' ' << view.hud.coin_current << ' ' << view.hud.score_current;
        for (const Actor* actor : view.actors) line << ' ' << actor->x << ',' << actor->y;
        diary.push_back(line.str());

        const long long next = game.frameCount() + display::kFramesPerSecond;
        game.player.playUntil("the next second", [&] {
            // The count has to hit the mark exactly, which works because the condition is tested
            // before every step. The other half ends the last, shorter second.
            return game.frameCount() == next || game.level().gameState == GameState::Idle;
        });
    }
    diary.push_back(game.records.texts.at("Brakko_saves"));
    return diary;
}

TEST(Campaign, TheSameSeedGivesTheSameRun) {
    const std::vector<std::string> diary = diaryOfFirstEscape(2);
    ASSERT_GT(diary.size(), 60U);
    // If another seed gave the same diary, the comparison below would prove nothing. This run also
    // comes between the two equal ones, so state left over from it would show up there.
    EXPECT_NE(diaryOfFirstEscape(3), diary);
    EXPECT_EQ(diaryOfFirstEscape(2), diary);
}

} // namespace
} // namespace test
