/*
 * Covers the offer button of the menu and its two pop-ups, one for a video and one for sharing.
 * The fixture makes both offers possible, and each test then takes away a service, uses up an
 * offer or keeps the menu busy. Rewards are checked through saved(), so a payment that reached
 * only the running game would fail.
 */
#include "MenuFixture.h"
#include "game/ext/Random.h"

namespace test {
namespace {

using platform::ShareResult;

struct Offers : MenuFixture {
    // The base class has launched a game already, before these services were set, so it is
    // launched again with them in place.
    Offers() {
        services.supportAll();
        services.reachable = true;
        services.video.readyZone = "interstitialZone";
        launch();
    }

    bool offered() {
        step(5);
        return find("btn_ads") != nullptr;
    }

    void openOffer() {
        enterMenu();
        ASSERT_TRUE(offered());
        tap("btn_ads");
    }

    // With 11 videos played the video offer is used up, which leaves no draw between the two: the
    // tap has to open the share.
    void openSharePopUp() {
        GameDB.VIDEOPLAYED_DAILY = 11;
        openOffer();
        ASSERT_TRUE(find("bg_facebookpage"));
    }
};

TEST_F(Offers, TheButtonNeedsAVideoTheNetworkAndAnOpenOffer) {
    services.video.readyZone.clear();
    enterMenu();
    EXPECT_FALSE(offered());
    services.video.readyZone = "interstitialZone";
    EXPECT_TRUE(offered());

    services.monitorsAnswer = false;
    enterMenu();
    EXPECT_FALSE(offered());
    // This menu starts while the monitor is silent and gets its answer later, so a late answer
    // must still bring the button.
    enterMenu();
    services.monitorsAnswer = true;
    EXPECT_TRUE(offered());

    services.reachable = false;
    enterMenu();
    EXPECT_FALSE(offered());

    services.reachable = true;
    GameDB.ALREADYSHARE_FB_TWITTER = true;
    GameDB.VIDEOPLAYED_DAILY = 11;
    enterMenu();
    EXPECT_FALSE(offered());
}

TEST_F(Offers, TheButtonWaitsForAnIdleMenuAndIsOfferedOncePerVisit) {
    GameDB.ALREADYSHARE_FB_TWITTER = true;
    enterWithResults();
    ASSERT_TRUE(offered());
    // The results are still running, so the tap opens nothing, but it must not use up the offer
    // either.
    tap("btn_ads");
    EXPECT_FALSE(find("bg_videoads"));

    settle();
    tap("btn_ads");
    EXPECT_TRUE(find("bg_videoads"));
    tap("btn_escape");
    EXPECT_FALSE(find("bg_selectstage"));

    tap("ads_btn_close");
    EXPECT_FALSE(find("bg_videoads"));
    EXPECT_FALSE(offered());
}

TEST_F(Offers, ATabHeldWhileAPopUpOpensDoesNotBuryItsCloseButton) {
    GameDB.ALREADYSHARE_FB_TWITTER = true;
    enterMenu();
    ASSERT_TRUE(offered());
    // The second finger is down on the tab before the pop-up opens and is lifted after it, which
    // must not bring the tab in front of the close button.
    hold(scene().frame.tab[MenuPage::Setting]);
    tap("btn_ads");
    ASSERT_TRUE(find("bg_videoads"));
    letGo();
    settle();

    tap("ads_btn_close");
    EXPECT_FALSE(find("bg_videoads"));
}

TEST_F(Offers, WithBothOffersOpenOneDrawInFourIsTheShare) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        // The expected draw is made here, and the same seed is set again right before the tap.
        // Random numbers used while the menu was entered therefore do not shift the menu's own
        // draw.
        seedRandom(seed);
        const bool share = roll(4) == 1;

        enterMenu();
        ASSERT_TRUE(offered());
        seedRandom(seed);
        tap("btn_ads");
        EXPECT_EQ(find("bg_facebookpage") != nullptr, share) << seed;
        EXPECT_EQ(find("bg_videoads") != nullptr, !share) << seed;
    }
}

TEST_F(Offers, TheEleventhVideoOfADayIsPlayedAndCounted) {
    GameDB.ALREADYSHARE_FB_TWITTER = true;
    GameDB.VIDEOPLAYED_DAILY = 10;
    openOffer();
    tap("btn_playvideo");
    EXPECT_EQ(services.count("video.show interstitialZone"), 1);
    EXPECT_EQ(saved().VIDEOPLAYED_DAILY, 11);
    EXPECT_FALSE(find("bg_videoads"));
}

TEST_F(Offers, SharingLogsInFirstAndPaysOnlyWhenItFinishes) {
    openSharePopUp();
    tap("ads_btn_facebook");
    EXPECT_EQ(services.count("social.logIn public_profile,user_friends"), 1);
    EXPECT_EQ(services.count("social.share"), 0);

    services.social.notify(platform::SocialNetwork::Notice::LoggedIn);
    EXPECT_EQ(services.social.post.title, "Play Brakko!");
    // The pop-up stays open after a cancelled and after a failed share, so the player can try
    // again.
    services.social.finishShare(ShareResult::Cancelled);
    tap("ads_btn_twitter");
    services.blog.finishShare(ShareResult::Failed);
    EXPECT_EQ(GameDB.TOTALCOIN, 0);
    EXPECT_TRUE(find("bg_facebookpage"));

    // Once logged in, the tap shares directly and needs no LoggedIn notice in between.
    services.social.isLoggedIn = true;
    tap("ads_btn_facebook");
    services.social.finishShare(ShareResult::Finished);
    EXPECT_EQ(scene().frame.textfield_totalcoin->text(), "2000");
    EXPECT_FALSE(find("bg_facebookpage"));
    EXPECT_EQ(saved().TOTALCOIN, 2000);
    EXPECT_TRUE(saved().ALREADYSHARE_FB_TWITTER);
}

TEST_F(Offers, AShareThatFinishesAfterItsMenuHasGoneStillPays) {
    openSharePopUp();
    tap("ads_btn_twitter");
    back();
    finishLoading();

    services.blog.finishShare(ShareResult::Finished);
    EXPECT_EQ(saved().TOTALCOIN, 2000);
    EXPECT_TRUE(saved().ALREADYSHARE_FB_TWITTER);
}

TEST_F(Offers, WithoutTheNetworksThePopUpStaysOpen) {
    services.social.supported = services.blog.supported = false;
    openSharePopUp();
    tap("ads_btn_facebook");
    tap("ads_btn_twitter");
    EXPECT_TRUE(find("bg_facebookpage"));
}

} // namespace
} // namespace test
