/*
 * Plays through the title scene: the comic, the daily chest, the prompt, the quit query, sign-in
 * and the like button. Each test launches the game, sends touches and the back key, steps frames
 * and looks at what is on the stage. The calendar is set by hand, so a chest becomes due when a
 * test moves the date. A launch reloads GameDB from the stored record, so values set in GameDB
 * must come after it, or be saved before the next one.
 */
#include <gmock/gmock.h>

#include "game/Game.h"
#include "game/database/GameDB.h"
#include "game/scenes/TitleScene.h"
#include "support/GameDriver.h"

namespace test {
namespace {

using namespace game;
using platform::Date;
using platform::GameServices;

constexpr display::Point kEmptySpot{40, 150};
constexpr std::string_view kPrompt = "-TOUCH SCREEN-";
constexpr std::string_view kFailure = "An unexpected error occured. Please check your Internet connection.";

class Title : public testing::Test, protected GameDriver {
protected:
    /// The comic has run for one frame when this returns.
    void relaunch() {
        launch();
        enter(SceneId::Title);
    }

    void skipComic() {
        // The back key asks for the skip, and the fade that follows takes 20 frames.
        back();
        step(20);
    }

    // Opens the title with neither comic nor chest. The two flags must be set between the launch,
    // which would overwrite them, and the scene's start, which reads them.
    void enterIdleTitle() {
        launch();
        GameDB.PLAYINTRODONE = true;
        GameDB.gotDailyLogin = false;
        enter(SceneId::Title);
    }

    /// Returns what it paid.
    int openChest() {
        const int before = GameDB.TOTALCOIN;
        tap("dailylogin_idle");
        // The chips arrive only after the chest has opened, so this waits for the balance to
        // change, 300 frames at most.
        EXPECT_TRUE(stepUntil([&] { return GameDB.TOTALCOIN != before; }, 300));
        return GameDB.TOTALCOIN - before;
    }

    double alphaOf(std::string_view button) { return find(button)->parent()->alpha; }
};

TEST_F(Title, AFirstLaunchGoesFromTheLogoToTheMenuAndARestartKeepsTheChips) {
    services.banner.supported = true;
    launch();
    ASSERT_TRUE(stepUntil([&] { return find("comic1"); }));
    EXPECT_TRUE(audio.playing("bgm_menu"));
    ASSERT_TRUE(stepUntil([&] { return find("dailylogin_idle"); }));

    // The unopened chest blocks everything else.
    back();
    tap(kEmptySpot);
    tap("lomaru_logo_facebook");
    EXPECT_EQ(audio.timesPlayed("sfx_click"), 0);
    EXPECT_FALSE(find("bg_exitgame"));

    const int chips = openChest();
    step(200);
    // The chest pays once, and 200 more frames must not add anything.
    EXPECT_EQ(GameDB.TOTALCOIN, chips);
    EXPECT_EQ(audio.timesPlayed("sfx_coin"), 1);

    services.banner.visible = false;
    tap(display::Point{225, 150});
    EXPECT_FALSE(find("bg_dailylogin"));
    EXPECT_TRUE(services.banner.visible);
    // The touch that closes the panel must be used up by it; passed on, the same touch would start
    // the game.
    ASSERT_EQ(Game::ActiveScene, SceneId::Title) << "the touch that closed the panel went on to the title";

    tap(*all<display::TextField>().front());
    EXPECT_EQ(Game::ActiveScene, SceneId::Menu);
    finishLoading();
    EXPECT_EQ(audio.timesPlayed("bgm_menu"), 1);

    // The test saves nothing itself, so the chips can only have come back through the game's own
    // save. The chest is gone because the same day is now stored.
    relaunch();
    skipComic();
    EXPECT_EQ(GameDB.TOTALCOIN, chips);
    EXPECT_FALSE(find("bg_dailylogin"));
    EXPECT_TRUE(showsText(kPrompt));
}

TEST_F(Title, TheComicKeepsItsTimetable) {
    relaunch();
    const struct {
        int count;
        std::array<double, 4> alphas;
    } moments[]{{10, {0, 0, 0, 0}},     {20, {0.5, 0, 0, 0}}, {330, {1, 0, 0, 0}},    {350, {0, 0, 0, 0}},
                {351, {0, 0.05, 0, 0}}, {710, {0, 0, 1, 0}},  {1369, {0, 0, 0, 0.05}}};
    // Starts at 1 because relaunch() has already run the comic's first frame. The first step is
    // therefore 9 frames long, and the next, from 10 to 20, is 10.
    int now = 1;
    for (const auto& [count, alphas] : moments) {
        step(count - std::exchange(now, count));
        // A picture gains 0.05 a frame: 0 at frame 10, 0.5 at frame 20. The first is gone by frame
        // 350, and the second begins at 351.
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(alphaOf("comic" + std::to_string(i + 1)), alphas[i], 1e-9) << count;
        }
    }
    EXPECT_FALSE(find("titlemenu"));
    // Frame 1370, one after the last moment in the table, where the menu replaces the comic.
    step();
    EXPECT_TRUE(find("titlemenu"));
}

TEST_F(Title, ASkipFadesForTwentyFramesFromTheLastRequest) {
    relaunch();
    step(19);
    back();
    step(10);
    EXPECT_NEAR(alphaOf("comic1"), 0.5, 1e-9);
    // A second request halfway through restarts the fade. If it did not, the 10 frames already run
    // and the 18 that follow would be more than enough to reach the menu.
    tap(kEmptySpot);
    step(18);
    EXPECT_FALSE(find("titlemenu"));
    step();
    EXPECT_TRUE(find("titlemenu"));
    EXPECT_EQ(alphaOf("comic1"), 0);
}

TEST_F(Title, ASkipThatOutlastsTheComicOffersOneChest) {
    relaunch();
    // At frame 1366 a skip begins that would last longer than the comic, which ends by itself 4
    // frames later and offers the chest.
    step(1365);
    back();
    step(4);
    tap("dailylogin_idle");
    // Long enough for the skip's own fade to run out, which must not open a second chest.
    step(20);
    EXPECT_FALSE(find("dailylogin_idle"));
}

// Dates are compared as a whole, with months counted from 0. From 31 December 2024 to 1 January
// 2025 both day and month fall, yet the chest is due; a calendar set back gives none.
TEST_F(Title, AChestIsDueOnlyAfterTheStoredDay) {
    const struct {
        Date stored;
        Date today;
        bool due;
    } cases[]{
        {{14, 2, 2025}, {15, 2, 2025}, true},  {{31, 11, 2024}, {1, 0, 2025}, true},
        {{31, 0, 2025}, {1, 1, 2025}, true},   {{14, 2, 2025}, {14, 2, 2025}, false},
        {{14, 2, 2025}, {13, 2, 2025}, false}, {{1, 0, 2025}, {31, 11, 2024}, false},
    };
    for (const auto& [stored, today, due] : cases) {
        launch();
        GameDB.setDate(stored);
        GameDB.VIDEOPLAYED_DAILY = 3;
        GameDB.ALREADYSHARE_FB_TWITTER = true;
        saveToLocalcache();

        calendar.date = today;
        relaunch();
        skipComic();
        EXPECT_EQ(find("dailylogin_idle") != nullptr, due);

        // Reads the record again, so this proves that the new date and the cleared daily counters
        // were saved along with the offer. With no chest due, all of them must stay as stored.
        launch();
        EXPECT_EQ((Date{GameDB.DATENOW, GameDB.MONTHNOW, GameDB.YEARNOW}), due ? today : stored);
        EXPECT_EQ(GameDB.VIDEOPLAYED_DAILY, due ? 0 : 3);
        EXPECT_EQ(GameDB.ALREADYSHARE_FB_TWITTER, !due);
    }
}

TEST_F(Title, EachDayThatBeginsDuringARunOffersItsChestAtTheStatedOdds) {
    const std::map<int, std::string> clips{{5000, "low"}, {7500, "medium"}, {10000, "high"}};
    std::map<int, int> paid;
    enterIdleTitle();
    for (int day = 0; day < 300; ++day) {
        // One year on is always a later day, whatever the month.
        ++calendar.date.year;
        enter(SceneId::Title);
        ASSERT_TRUE(find("dailylogin_idle"));
        const int chips = openChest();
        // The clip must match the amount, and at() throws for an amount that is not one of the
        // three.
        ASSERT_TRUE(find("dailylogin_reward_" + clips.at(chips)));
        ++paid[chips];
    }
    // The odds are a half, a third and a sixth. The margins are about three standard deviations
    // for 300 draws.
    EXPECT_NEAR(paid[5000], 150, 25);
    EXPECT_NEAR(paid[7500], 100, 24);
    EXPECT_NEAR(paid[10000], 50, 20);

    enter(SceneId::Title);
    EXPECT_FALSE(find("bg_dailylogin"));
}

TEST_F(Title, TheBannerComesWithTheLoadingAndAgainWithATitleThatNoChestCovers) {
    services.banner.supported = true;
    for (const bool chestDue : {true, false}) {
        relaunch();
        ASSERT_EQ(GameDB.gotDailyLogin, chestDue);
        EXPECT_TRUE(services.banner.visible);

        // Put out by hand, so the check below shows whether the title itself brings the banner
        // back.
        services.banner.visible = false;
        skipComic();
        EXPECT_EQ(services.banner.visible, !chestDue);
        // Stores today's date, so no chest is due in the second round.
        saveToLocalcache();
    }
}

TEST_F(Title, TheQuitQueryBlocksTheTitleAndHoldsTheBlink) {
    enterIdleTitle();
    const display::TextField& prompt = *all<display::TextField>().front();
    step(9);
    back();
    tap(kEmptySpot);
    // The query holds the blink: the prompt has to be at half alpha still when these 33 frames are
    // over, and then go on from there.
    step(33);
    ASSERT_TRUE(find("bg_exitgame"));
    EXPECT_FALSE(showsText(kPrompt));
    back();
    EXPECT_FALSE(find("bg_exitgame"));

    for (const auto& [frames, alpha] : {std::pair{0, 0.5}, {20, 0}, {10, 0.5}, {30, 1}, {10, 0.5}}) {
        step(frames);
        EXPECT_NEAR(prompt.alpha, alpha, 1e-9);
    }

    back();
    tap("btn_no");
    EXPECT_FALSE(find("bg_exitgame") || exited);
    back();
    const int writes = records.writes;
    tap("btn_yes");
    EXPECT_TRUE(exited);
    // Leaving the game must not write the record again.
    EXPECT_EQ(records.writes, writes);
}

TEST_F(Title, BackAndAFailedSignInAreIgnoredWhileItLoads) {
    services.games.supported = true;
    enterIdleTitle();
    // The title is now loading, and from here on neither the back key nor a notice may open a
    // query on it.
    Game::sceneTitle->changeScene(SceneId::Title);
    back();
    services.games.notify(GameServices::SignInFailed{});
    finishLoading();
    EXPECT_FALSE(Game::sceneTitle->inQuery);
}

TEST_F(Title, ASignInLocksBothButtonsForTwoSeconds) {
    services.games.supported = true;
    enterIdleTitle();
    tap(kEmptySpot);
    tap("btn_signingoogle");
    tap("btn_signingoogle");
    // Just within the two seconds, 120 frames, counted from the first sign-in. The guest button is
    // locked as well, so a pending sign-in cannot be overtaken.
    step(115);
    tap("btn_signinguest");
    ASSERT_EQ(Game::ActiveScene, SceneId::Title);
    EXPECT_EQ(services.count("games.signIn"), 1);

    tap("btn_signingoogle");
    EXPECT_EQ(services.count("games.signIn"), 2);
    // Going back and touching the screen again gives a working guest button, though the second
    // lock has not run out.
    back();
    tap(kEmptySpot);
    tap("btn_signinguest");
    EXPECT_EQ(Game::ActiveScene, SceneId::Menu);
}

TEST_F(Title, TheAnswerToASignInShowsAMessageOrOpensTheMenu) {
    services.games.supported = true;
    enterIdleTitle();
    tap(kEmptySpot);
    services.games.notify(GameServices::SignInFailed{});
    // A touch does not dismiss the message or bring up the buttons behind it; the back key does
    // close it.
    tap(kEmptySpot);
    EXPECT_TRUE(showsText(kFailure));
    EXPECT_FALSE(find("btn_signinguest"));
    back();
    EXPECT_FALSE(showsText(kFailure));

    services.games.isSignedIn = true;
    services.games.notify(GameServices::SignedIn{});
    const MenuScene* menu = Game::sceneMenu;
    ASSERT_TRUE(menu);
    // Late or repeated answers must not build a second menu or load the achievements twice, hence
    // the comparison of the pointer.
    services.games.notify(GameServices::SignedIn{});
    services.games.notify(GameServices::SignInFailed{});
    EXPECT_EQ(Game::sceneMenu, menu);
    EXPECT_EQ(services.count("games.loadAchievements"), 1);

    enter(SceneId::Title);
    // Already signed in, so the touch goes straight to the menu without asking.
    tap(kEmptySpot);
    EXPECT_EQ(Game::ActiveScene, SceneId::Menu);
}

TEST_F(Title, TheLikeButtonLeadsToTheMakersPage) {
    using Notice = platform::SocialNetwork::Notice;
    enterIdleTitle();
    tap("lomaru_logo_facebook");
    EXPECT_EQ(audio.timesPlayed("sfx_click"), 1);

    services.social.supported = true;
    enterIdleTitle();
    services.calls.clear();
    tap("lomaru_logo_facebook");
    // A cancelled login leads nowhere; the page opens only after the login. Once logged in, the
    // button asks for the permissions again, and their answer opens the page.
    services.social.notify(Notice::LoginCancelled);
    services.social.isLoggedIn = true;
    services.social.notify(Notice::LoggedIn);
    back();
    tap("lomaru_logo_facebook");
    services.social.notify(Notice::ReadPermissionsUpdated);
    EXPECT_THAT(
        services.calls,
        testing::ElementsAre("social.logIn public_profile,user_friends", "social.showPage makerPage",
                             "social.request public_profile,user_friends", "social.showPage makerPage"));
}

} // namespace
} // namespace test
