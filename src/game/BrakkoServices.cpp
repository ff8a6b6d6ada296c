/*
 * Connects the platform's optional services to the game and handles what they report. Each connect
 * function returns early when its service is absent; the others configure it and, where there are
 * notices to handle, set a listener. Handlers run later, when any scene may be up, so they look up
 * the current one through Game's pointers and test it. The static video flags outlive a Brakko
 * object, so they are cleared both on connecting and on disconnecting.
 */
#include "game/Brakko.h"
#include "game/Game.h"
#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/ext/Online.h"
#include "game/ext/Sounds.h"
#include "game/ext/Trace.h"
#include "game/scenes/TitleScene.h"
#include "game/scenes/menu/MenuScene.h"

namespace game {
namespace {

using platform::BannerAds;
using platform::GameServices;
using platform::SocialNetwork;
using platform::VideoAds;

constexpr int kVideoReward = 500;

/// A notice can arrive while the menu is still loading and has nothing to show it on.
MenuScene* loadedMenu() {
    // Game stores the scene pointer before its loading is done, so both are tested. Callers get
    // null when there is no menu or it is not ready.
    return Game::sceneMenu && Game::sceneMenu->LoadingDone ? Game::sceneMenu : nullptr;
}

bool videoReady(const std::string& zone) {
    // The flag is tested first: it is set only after videoAds() was found to be non-null, so the
    // call behind it has an object to work on.
    return Brakko::AdColony_Available && services().videoAds()->videoReady(zone);
}

/// Returns whether the zone had one.
bool showReadyVideo(const std::string& zone) {
    // The result tells whether a video was ready, not whether showing it succeeded.
    if (!videoReady(zone)) return false;
    attempt([&] { services().videoAds()->showVideo(zone); });
    return true;
}

void payVideoReward() {
    // The chips are added first, so that the menu's refresh and the save both come after the
    // payment.
    GameDB.addChips(kVideoReward);
    playEffect(NameListDB::SFX_COIN);
    if (MenuScene* menu = loadedMenu()) menu->refreshTotalCoin();
    saveToLocalcache();
}

// Gives the text between the first bar and the second, or up to the end if there is no second:
// "a|true|c" and "a|true" both give "true". Without a bar the result is empty, which the caller
// treats as not earned. The view points into the caller's string.
std::string_view secondPiece(std::string_view code) {
    const std::size_t bar = code.find('|');
    if (bar == std::string_view::npos) return {};
    code.remove_prefix(bar + 1);
    return code.substr(0, code.find('|'));
}

void handleAdColonyEvent(const VideoAds::Status& status) {
    trace("{}", status.code);
    // A status that comes after disconnectServices has cleared the flag is traced but changes
    // nothing.
    if (!Brakko::AdColony_Available) return;

    if (status.playback && status.code == "AdStarted") {
        trace("Ad start");
        // The game's sound is off while the video plays, and the matching finish below turns it on
        // again.
        muteSound();
    } else if (status.playback && status.code == "AdFinished") {
        trace("Ad stop");
        unmuteSound();
    }
    if (status.code.find("AdFinished") != std::string::npos) payVideoReward();
    if (status.code.find("V4VCReward") != std::string::npos) {
        const bool earned = secondPiece(status.code) == "true";
        trace("V4VC {}", earned ? "success" : "failure");
        if (earned) payVideoReward();
    }
}

void showPageOrProfile() {
    services().socialNetwork()->showPage(serviceSettings.makerPageId);
}

// The title scene takes precedence: there a login or new read permissions open the page. In a
// loaded menu only a login counts, and it opens the share dialog. With neither scene the notice is
// dropped.
void onFacebookEvent(SocialNetwork::Notice notice) {
    const bool loggedIn = notice == SocialNetwork::Notice::LoggedIn;
    if (Game::sceneTitle) {
        if (loggedIn || notice == SocialNetwork::Notice::ReadPermissionsUpdated) showPageOrProfile();
    } else if (MenuScene* menu = loadedMenu(); menu && loggedIn) {
        menu->facebookShareDialog();
    }
}

// One overload for each kind of notice; std::visit picks it by type. A kind added to
// GameServices::Notice without a matching overload here does not compile.
struct GameServicesHandlers {
    void operator()(GameServices::SignedIn /*notice*/) const {
        // A sign-in reported outside the title scene must not pull the player out of a menu or a
        // level.
        if (!Game::sceneTitle) return;
        Game::sceneTitle->changeScene(SceneId::Menu);
        services().gameServices()->loadAchievements();
    }

    void operator()(GameServices::SignInFailed /*notice*/) const {
        trace("something went wrong signing in.");
        // The query needs a title scene that has finished loading; before that the failure is just
        // traced.
        if (Game::sceneTitle && Game::sceneTitle->LoadingDone) Game::sceneTitle->showQueryLoginFailed();
    }

    void operator()(GameServices::SignedOut /*notice*/) const { trace("player signed out."); }
    void operator()(GameServices::ViewClosed /*notice*/) const { trace("view closed."); }
    void operator()(GameServices::AchievementsLoaded /*notice*/) const {}
    void operator()(const GameServices::Failed& notice) const {
        trace("something went wrong: {}", notice.reason);
    }

    void operator()(const GameServices::Unlocked& notice) const {
        trace("the achievement {} was unlocked!", notice.achievement);
    }

    void operator()(const GameServices::Incremented& notice) const {
        trace("the achievement {} incremented by {} steps!", notice.achievement, notice.steps);
    }

    void operator()(const GameServices::Submitted& notice) const {
        trace("the score {} submitted to leaderboard {}", notice.score, notice.leaderboard);
    }

    void operator()(const GameServices::LeaderboardsLoaded& notice) const {
        for (const auto& board : notice.leaderboards) {
            trace("leaderboard {}: {}, sorted {}", board.id, board.name, board.order);
        }
        trace("{} leaderboards loaded.", notice.leaderboards.size());
    }

    void operator()(const GameServices::ScoresLoaded& notice) const {
        trace("scores of leaderboard {}", notice.leaderboard);
        for (const auto& score : notice.scores) {
            trace("{} ({}), rank {} ({}), by {} ({})", score.shownValue, score.value, score.shownRank,
                  score.rank, score.playerName, score.playerId);
        }
    }
};

void onBannerNotice(BannerAds::Notice notice) {
    // The listener is set only when the service exists, so the pointer is not null here.
    BannerAds& ads = *services().bannerAds();
    if (notice == BannerAds::Notice::ScreenDismissed) {
        // A dismissed screen loads the next interstitial, from the second unit; the first unit is
        // used once, on connecting.
        attempt([&] { ads.loadInterstitial(serviceSettings.secondInterstitialUnit, false); });
    } else if (notice == BannerAds::Notice::LeftApplication) {
        attempt([&] { ads.destroyBanner(); });
    }
}

void connectVideoAds() {
    VideoAds* ads = services().videoAds();
    if (!ads) return trace("The video ad network is not available.");
    ads->setListener(handleAdColonyEvent);
    ads->configure("1.0", serviceSettings.AdColony_AppId, serviceSettings.AdColony_VideoZone_2,
                   serviceSettings.AdColony_VideoZone_1);
    // Set last, so that an exception from the calls above leaves the network marked as
    // unavailable.
    Brakko::AdColony_Available = true;
}

void connectRatePrompt() {
    platform::RatePrompt* prompt = services().ratePrompt();
    if (!prompt) return;
    prompt->create({.appId = "",
                    .title = "Rate Brakko",
                    .message = "If you like this game, give it 5 stars!",
                    .rateLabel = "Rate Now",
                    .laterLabel = "Ask Me Later",
                    .neverLabel = "Don't ask again",
                    .launches = 3});
    // Launches stop counting once the current version is rated.
    if (!prompt->ratedCurrentVersion()) prompt->countLaunch();
}

void connectSocialNetwork() {
    SocialNetwork* client = services().socialNetwork();
    if (!client) return trace("The social-network client works only on mobile devices.");
    client->initialise(serviceSettings.socialAppId);
    client->setListener(onFacebookEvent);
}

void connectGameServices() {
    GameServices* client = services().gameServices();
    if (!client) return trace("The game-services client works only on mobile devices.");
    client->setListener(
        [](const GameServices::Notice& notice) { std::visit(GameServicesHandlers{}, notice); });
}

void connectInterstitials() {
    platform::Interstitials* ads = services().interstitials();
    if (!ads) return;
    ads->setPublisherKey(serviceSettings.publisherKey);
    ads->cacheAds();
}

void connectBannerAds() {
    BannerAds* ads = services().bannerAds();
    if (!ads) return trace("The banner network works only on mobile devices.");
    ads->initialise(serviceSettings.bannerUnit);
    ads->loadInterstitial(serviceSettings.firstInterstitialUnit, false);
    hideBanner();
    ads->setListener(onBannerNotice);
}

void clearVideoFlags() {
    Brakko::AdColony_Available = false;
    Brakko::AdColony_Interstitial_Available = false;
    Brakko::AdColony_V4VC_Available = false;
}

} // namespace

void Brakko::connectServices() {
    // A previous Brakko in the same process may have left its latches set.
    clearVideoFlags();
    attempt(connectVideoAds);
    connectRatePrompt();
    connectSocialNetwork();
    connectGameServices();
    attempt(connectInterstitials);
    attempt(connectBannerAds);
}

void Brakko::disconnectServices() {
    clearVideoFlags();
    // Generic because the four services have unrelated listener types. A service that is absent is
    // skipped. The rate prompt and the interstitials are not listed, as they were given no
    // listener.
    const auto stopListening = [](auto* service) {
        if (service) service->setListener(nullptr);
    };
    stopListening(services().videoAds());
    stopListening(services().socialNetwork());
    stopListening(services().gameServices());
    stopListening(services().bannerAds());
}

void Brakko::CheckInterstitialVideo_Available() {
    // Zone 2 is the interstitial one and zone 1 the rewarded one. The flag is only ever raised
    // here, so it stays true after the video has been used up.
    if (videoReady(serviceSettings.AdColony_VideoZone_2)) AdColony_Interstitial_Available = true;
}

void Brakko::CheckV4VC_Available() {
    if (videoReady(serviceSettings.AdColony_VideoZone_1)) AdColony_V4VC_Available = true;
}

void Brakko::playVideo() {
    showReadyVideo(serviceSettings.AdColony_VideoZone_2);
}

void Brakko::playV4VC() {
    // Unlike playVideo, this leaves a trace when the zone had no video.
    if (!showReadyVideo(serviceSettings.AdColony_VideoZone_1)) trace("not available");
}

} // namespace game
