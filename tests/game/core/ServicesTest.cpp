/*
 * Checks the code between the game and the services around it: adverts, rating, social network,
 * sign-in and the network monitor. The fakes log each call as a line of text and can be told to
 * fail a number of times; a test sends a notice or calls a game function, then compares the log,
 * the balance or the sounds. The log grows from the launch on, so tests that compare it exactly
 * empty it first. The last test needs no game and uses the real desktop services.
 */
#include <gmock/gmock.h>

#include "game/Game.h"
#include "game/database/GameDB.h"
#include "game/ext/Online.h"
#include "game/ext/SoundManager.h"
#include "game/scenes/TitleScene.h"
#include "platform/sdl/DesktopServices.h"
#include "support/GameDriver.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;

class ServiceGlue : public testing::Test, protected GameDriver {
protected:
    ServiceGlue() { services.supportAll(); }

    // Hands over the log and empties it in one step, so each comparison sees only the calls made
    // since the one before.
    FakeServices::Calls takeCalls() { return std::exchange(services.calls, {}); }
};

TEST_F(ServiceGlue, StartUpConnectsEachServiceInOrder) {
    launch();
    EXPECT_THAT(takeCalls(), ElementsAre("video.configure 1.0 videoApp interstitialZone rewardedZone",
                                         "rate.create Rate Brakko", "rate.launch",
                                         "social.initialise socialApp", "interstitial.key publisherKey",
                                         "interstitial.cache", "banner.initialise bannerUnit",
                                         "banner.load firstUnit", "banner.place", "banner.hide"));

    services.rate.rated = true;
    // One failure is used up by the configuration of the video service. Adverts then count as
    // unavailable, and even a finished video reported later pays nothing.
    services.video.failures = 1;
    launch();
    EXPECT_EQ(services.count("rate.launch"), 0);
    EXPECT_FALSE(Brakko::AdColony_Available);
    services.video.notify({true, "AdFinished"});
    EXPECT_EQ(GameDB.TOTALCOIN, 0);
}

// A status is a list of fields parted by bars. AdFinished pays when it is the last field, and
// V4VCReward only when the field after it is exactly true: "V4VCReward|false|true" and
// "V4VCReward|truer" pay nothing.
TEST_F(ServiceGlue, OnlyAFinishedOrRewardedVideoPays) {
    const struct {
        platform::VideoAds::Status status;
        int payments;
    } cases[]{
        {{true, "AdFinished"}, 1},
        {{false, "zone|AdFinished"}, 1},
        {{false, "V4VCReward|true|chips"}, 1},
        {{false, "V4VCReward|true"}, 1},
        {{false, "V4VCReward|false|true"}, 0},
        {{false, "V4VCReward|truer"}, 0},
        {{false, "V4VCReward"}, 0},
        {{true, "AdStarted"}, 0},
    };
    enter(SceneId::Title);
    for (const auto& [status, payments] : cases) {
        SCOPED_TRACE(status.code);
        // Balance and writes start from zero for each status, so both can be compared with the
        // payments of this case alone. Sounds cannot be reset, so their count is taken before.
        GameDB.TOTALCOIN = records.writes = 0;
        const int coins = audio.timesPlayed("sfx_coin");
        services.video.notify(status);
        EXPECT_EQ(GameDB.TOTALCOIN, 500 * payments);
        // Each payment is saved at once, and a status that pays nothing must not write.
        EXPECT_EQ(records.writes, payments);
        EXPECT_EQ(audio.timesPlayed("sfx_coin") - coins, payments);
    }
}

TEST_F(ServiceGlue, ARewardIsPaidEvenBeforeTheSoundsHaveLoaded) {
    launch();
    ASSERT_FALSE(GameDB.sfxManager);
    services.video.notify({true, "AdStarted"});
    services.video.notify({true, "AdFinished"});
    // The second launch reloads the record, so the 500 can only be there if the reward was saved
    // without any sound manager.
    launch();
    EXPECT_EQ(GameDB.TOTALCOIN, 500);
}

TEST_F(ServiceGlue, AVideoPlaysInSilenceAndItsRewardShowsInTheMenu) {
    enter(SceneId::Menu);
    // The flag is false, so no video is really showing and the music must stay audible.
    services.video.notify({false, "AdStarted"});
    EXPECT_FALSE(GameDB.bgmManager->isMuted());
    services.video.notify({true, "AdStarted"});
    EXPECT_EQ(audio.playing("bgm_menu")->transform().volume, 0);

    GameDB.TOTALCOIN = 77;
    services.video.notify({true, "AdFinished"});
    EXPECT_EQ(audio.playing("bgm_menu")->transform().volume, 1);
    EXPECT_EQ(audio.playing("sfx_coin")->transform().volume, 1);
    // The menu has to redraw its balance: 77 and the 500 paid make 577.
    EXPECT_TRUE(showsText("577"));
}

TEST_F(ServiceGlue, EachZoneLatchesAndPlaysOnItsOwn) {
    // The moments build on one another. Once a zone has been seen ready its flag stays set, yet in
    // the last moment nothing plays, because playing asks the service again.
    const struct {
        const char* ready;
        bool interstitialSeen;
        bool rewardedSeen;
        FakeServices::Calls calls;
    } moments[]{
        {"", false, false, {}},
        {"interstitialZone", true, false, {"video.show interstitialZone"}},
        {"rewardedZone", true, true, {"video.show rewardedZone"}},
        {"", true, true, {}},
    };
    launch();
    takeCalls();
    for (const auto& [ready, interstitialSeen, rewardedSeen, calls] : moments) {
        services.video.readyZone = ready;
        Brakko::CheckInterstitialVideo_Available();
        Brakko::CheckV4VC_Available();
        Brakko::playVideo();
        Brakko::playV4VC();
        EXPECT_EQ(Brakko::AdColony_Interstitial_Available, interstitialSeen);
        EXPECT_EQ(Brakko::AdColony_V4VC_Available, rewardedSeen);
        EXPECT_EQ(takeCalls(), calls);
    }
}

TEST_F(ServiceGlue, ALoginOpensTheShareDialogOnlyInALoadedMenu) {
    const auto logIn = [&] { services.social.notify(platform::SocialNetwork::Notice::LoggedIn); };
    launch();
    logIn();
    enter(SceneId::Title);
    // Starts loading the menu without finishing it, so the second login arrives while the menu is
    // not yet complete.
    Game::sceneTitle->changeScene(SceneId::Menu);
    logIn();
    EXPECT_EQ(services.count("social.share") + services.count("social.showPage makerPage"), 0);
    finishLoading();
    logIn();
    EXPECT_EQ(services.count("social.share"), 1);
}

TEST_F(ServiceGlue, BannerFailuresAreRetriedOnceAndNeverFatal) {
    using Notice = platform::BannerAds::Notice;
    launch();
    takeCalls();

    // Each failure is used up by one call. With one, the repeated placing works and the banner is
    // shown; with two, the attempt is given up before the banner is hidden.
    services.banner.failures = 1;
    showBanner();
    EXPECT_THAT(takeCalls(), ElementsAre("banner.place", "banner.place", "banner.show"));
    services.banner.failures = 2;
    hideBanner();
    EXPECT_THAT(takeCalls(), ElementsAre("banner.place", "banner.place"));
    services.banner.failures = 1;
    revealBanner();
    EXPECT_THAT(takeCalls(), ElementsAre("banner.show", "banner.hide"));

    services.banner.failures = 2;
    // The two calls that these notices lead to both fail here. Neither is repeated, and no error
    // gets out to the caller.
    for (const Notice notice : {Notice::AdReceived, Notice::ScreenDismissed, Notice::LeftApplication}) {
        services.banner.notify(notice);
    }
    EXPECT_THAT(takeCalls(), ElementsAre("banner.load secondUnit", "banner.destroy"));
}

TEST_F(ServiceGlue, AnInterstitialFallsBackOnTheBannerNetwork) {
    constexpr int kAttempts = 200;
    launch();
    // Emptying the log first makes each count belong to one round of 200.
    const auto attemptMany = [&] {
        takeCalls();
        for (int i = 0; i < kAttempts; ++i) attemptInterstitial();
    };

    attemptMany();
    EXPECT_EQ(services.count("banner.loadAndShow firstUnit"), kAttempts);

    services.interstitial.ready = services.banner.ready = true;
    attemptMany();
    // Each attempt picks one of the two networks at random. 25 is about three and a half standard
    // deviations for 200 even draws, so chance alone rarely fails this, while the sum below must
    // be exact.
    EXPECT_NEAR(services.count("interstitial.show"), 100, 25);
    EXPECT_EQ(services.count("interstitial.show") + services.count("banner.showInterstitial"), kAttempts);

    // Every interstitial that is tried now fails, and the banner network must step in for each
    // one, so no attempt goes without an advert.
    services.interstitial.failures = kAttempts;
    attemptMany();
    EXPECT_EQ(services.count("banner.showInterstitial"), kAttempts);
}

TEST_F(ServiceGlue, AchievementsAndScoresWaitForASignIn) {
    launch();
    for (const bool signedIn : {false, true}) {
        services.games.isSignedIn = signedIn;
        unlockAchievement(Achievement::TenMissions);
        // The 7 is sent while signed out and must not turn up later, when the 120 is accepted.
        submitScore(signedIn ? 120 : 7);
    }
    EXPECT_EQ(services.unlocked(Achievement::TenMissions), 1);
    EXPECT_THAT(services.games.scores, ElementsAre(120));
}

TEST(DesktopServices, ReportUnreachableLaterAndOnlyToALivingMonitor) {
    platform::DesktopServices desktop;
    std::vector<bool> reports;
    const auto started = [&] {
        auto monitor = desktop.monitor("");
        monitor->start([&](bool available) { reports.push_back(available); });
        return monitor;
    };
    const auto kept = started();
    const auto stopped = started();
    stopped->stop();
    // The returned monitor is dropped at once, so its callback must never run.
    started();
    EXPECT_TRUE(reports.empty());

    desktop.update();
    // A second update must not repeat the report. Nothing may arrive from within start() either,
    // as the check before the updates shows.
    desktop.update();
    EXPECT_THAT(reports, ElementsAre(false));
}

} // namespace
} // namespace test
