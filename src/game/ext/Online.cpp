/*
 * Puts the device's outside services behind free functions, so that a scene need not ask what the
 * device offers. A service is looked up afresh on the current stage for each request, and one that
 * comes as a null pointer is skipped. Ad requests run inside attempt(), which turns a ServiceError
 * into false, while the game service calls rely on signedIn() and let exceptions through.
 */
#include "game/ext/Online.h"

#include "display/Stage.h"
#include "game/ext/Random.h"
#include "game/ext/Trace.h"

namespace game {
namespace {

void placeBanner(bool visible) {
    platform::BannerAds* ads = services().bannerAds();
    if (!ads) return;
    const auto place = [&] {
        ads->placeBanner();
        ads->setBannerVisible(visible);
    };
    if (!attempt(place)) attempt(place);
}

// `shown` is set after showAd() has returned, so a missing ad and a failed one both give false and
// let the caller try the other network.
bool showReadyInterstitial() {
    platform::Interstitials* ads = services().interstitials();
    bool shown = false;
    attempt([&] {
        if (!ads || !ads->adReady()) return;
        ads->showAd();
        shown = true;
    });
    return shown;
}

} // namespace

platform::Services& services() {
    return display::Stage::current().device().services;
}

// Catches ServiceError alone; any other exception passes through to the caller.
bool attempt(const std::function<void()>& request) {
    try {
        request();
        return true;
    } catch (const platform::ServiceError& error) {
        trace("ad request failed: {}", error.what());
        return false;
    }
}

void showBanner() {
    placeBanner(true);
}

void hideBanner() {
    placeBanner(false);
}

void revealBanner() {
    platform::BannerAds* ads = services().bannerAds();
    if (!ads) return;
    if (!attempt([&] { ads->setBannerVisible(true); })) attempt([&] { ads->setBannerVisible(false); });
}

void attemptInterstitial() {
    // A roll of 2 skips the first network. A roll of 1 with no ad ready falls through to the
    // second one as well.
    if (roll(2) == 1 && showReadyInterstitial()) return;
    platform::BannerAds* ads = services().bannerAds();
    if (!ads) return;
    attempt([&] {
        if (ads->interstitialReady()) {
            ads->showInterstitial();
        } else {
            ads->loadInterstitial(serviceSettings.firstInterstitialUnit, true);
        }
    });
}

bool signedIn() {
    platform::GameServices* client = services().gameServices();
    return client && client->signedIn();
}

void unlockAchievement(Achievement achievement) {
    // signedIn() is also the null check for the pointer fetched again here.
    if (signedIn()) services().gameServices()->unlockAchievement(serviceSettings.achievements[achievement]);
}

void submitScore(double score) {
    if (signedIn()) services().gameServices()->submitScore(serviceSettings.scoreLeaderboard, score);
}

void showAchievements() {
    if (signedIn()) services().gameServices()->showAchievements();
}

void showLeaderboard() {
    if (signedIn()) services().gameServices()->showLeaderboard(serviceSettings.scoreLeaderboard);
}

void countRateEvent() {
    if (platform::RatePrompt* prompt = services().ratePrompt()) prompt->countEvent();
}

std::shared_ptr<platform::ReachabilityMonitor> createMonitor() {
    return services().monitor(serviceSettings.reachabilityAddress);
}

} // namespace game
