/*
 * Runs the menu's two offers, a reward for sharing and a video, from the button that announces
 * them to their outcome. CheckVideoAds shows the button once a video and a connection are there; a
 * touch on it picks one of the two pop-ups, and opening either hides the button again. Both social
 * networks report to a listener made by shareReward, which pays only for a finished share. GameDB
 * holds the daily video count and the share flag, and these decide which offers are still open.
 */
#include "game/Brakko.h"
#include "game/Game.h"
#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/ext/Online.h"
#include "game/ext/Random.h"
#include "game/ext/Sounds.h"
#include "game/ext/Trace.h"
#include "game/scenes/menu/Builder.h"

namespace game {
namespace {

using namespace menu;
using namespace NameListDB;
using platform::ShareResult;
namespace place = layout::offers;

constexpr int kVideosPerDay = 11;
constexpr int kShareReward = 2000;
/// While both offers are open, one touch in this many brings the share and the others the video.
constexpr int kShareOdds = 4;

constexpr const char* kShareTitle = "Play Brakko!";
constexpr const char* kShareDescription =
    "Play as Rabbit, Raccoon, or Cat. Attempt to escape from underground labs. The security will try to stop "
    "you at all cost. Armed with stolen weapon, clear your way out. - Challenging stage with random event! - "
    "Upgrade your hero and power-ups! - Buy new costume for your hero!";
constexpr const char* kMicroblogText = "Play Brakko! Fun and challenging. Get it from GooglePlaystore! ";

// One flag serves both networks, so a finished share on either closes the offer for both.
bool shareOfferOpen() {
    return !GameDB.ALREADYSHARE_FB_TWITTER;
}

bool videoOfferOpen() {
    return GameDB.VIDEOPLAYED_DAILY < kVideosPerDay;
}

} // namespace

void MenuScene::drawOffers() {
    const Builder build(*this);
    offers = {.videoads_bg = build.cover(UI_BG_VIDEOADS),
              .videoads_btn_close = build.button(UI_ADS_BTN_CLOSE, place::kClose),
              .videoads_btn_playvideo = build.button(UI_ADS_BTN_PLAYVIDEO, place::kPlayVideo),
              .facebook_bg_menu = build.cover(UI_FACEBOOK_BG),
              .facebook_btn_close = build.button(UI_ADS_BTN_CLOSE, place::kClose),
              .facebook_btn_facebook = build.button(UI_ADS_BTN_FACEBOOK, place::kFacebook),
              .facebook_btn_twitter = build.button(UI_ADS_BTN_TWITTER, place::kTwitter),
              .btn_ads = build.loop(UI_MENU_BTN_ADS, place::kButton, Builder::kSlowRate)};
    hide(offers.videoPopUp(), offers.sharePopUp(), offers.btn_ads);
}

// Takes the result of the connection check and stops the monitor, so one answer is enough.
// CheckVideoAds holds the button back while monitor_running is set.
void MenuScene::checkHTTP(bool available) {
    internet_available = available;
    monitor->stop();
    monitor_running = false;
    if (!available) hideBtnAds();
}

void MenuScene::CheckVideoAds() {
    // While the flag is set, the ad service is not asked again and the button is not brought back.
    if (GameDB.SUSPICIOUSPERSON_SPAWN) return;
    Brakko::CheckInterstitialVideo_Available();
    if (Brakko::AdColony_Available && Brakko::AdColony_Interstitial_Available && internet_available &&
        !monitor_running) {
        showBtnAds();
        // Set even when showBtnAds has shown nothing because both offers are used up.
        GameDB.SUSPICIOUSPERSON_SPAWN = true;
    }
}

void MenuScene::showBtnAds() {
    if (shareOfferOpen() || videoOfferOpen()) show(offers.btn_ads);
}

void MenuScene::hideBtnAds() {
    hide(offers.btn_ads);
}

void MenuScene::onTouch(const display::TouchEvent& touch) {
    // The offer button is a clip, so it answers the touch itself instead of the release.
    if (!idle() || touch.target != offers.btn_ads || touch.phase != display::TouchPhase::Began) return;
    click();
    // The roll decides only while both offers are open. After 11 videos `||` skips it and each
    // touch brings the share; once the share is done, each touch brings the video.
    if (shareOfferOpen() && (!videoOfferOpen() || roll(kShareOdds) == 1)) {
        showFacebookMenu();
    } else if (videoOfferOpen()) {
        showVideoAdsMenu();
    }
}

void MenuScene::showVideoAdsMenu() {
    present(offers.videoPopUp());
    hideBtnAds();
}

void MenuScene::hideVideoAdsMenu() {
    hide(offers.videoPopUp());
}

void MenuScene::showFacebookMenu() {
    present(offers.sharePopUp());
    hideBtnAds();
}

void MenuScene::hideFacebookMenu() {
    hide(offers.sharePopUp());
}

void MenuScene::playOfferedVideo() {
    Brakko::playVideo();
    hideVideoAdsMenu();
    // The playback is counted as soon as the video has been requested. When the count reaches 11,
    // videoOfferOpen turns false.
    GameDB.VIDEOPLAYED_DAILY = saturatingAdd(GameDB.VIDEOPLAYED_DAILY, 1);
    saveToLocalcache();
}

void MenuScene::loginFacebookShare() {
    platform::SocialNetwork* network = services().socialNetwork();
    // Without a social network the button does nothing, and the pop-up stays open.
    if (!network) return;
    if (network->loggedIn()) {
        facebookShareDialog();
    } else {
        // Brakko opens the dialogue when the login succeeds.
        network->logIn(kReadPermissions);
    }
}

void MenuScene::facebookShareDialog() {
    platform::SocialNetwork* network = services().socialNetwork();
    if (!network) return;
    network->share({kShareTitle, kShareDescription, serviceSettings.storeLink,
                    serviceSettings.shareActionName, serviceSettings.shareActionLink},
                   shareReward());
}

void MenuScene::TwitterShare() {
    platform::Microblog* microblog = services().microblog();
    if (!microblog) return;
    // The lambda holds the listener and not `this`, so the result may arrive after the menu has
    // gone.
    microblog->share(kMicroblogText + serviceSettings.storeLink,
                     [reward = shareReward()](ShareResult result) {
                         if (result == ShareResult::Failed) trace("Twitter dialog failed.");
                         if (result == ShareResult::Cancelled) trace("Twitter dialog canceled.");
                         reward(result);
                     });
}

platform::ShareListener MenuScene::shareReward() {
    // The player is paid even if this menu has gone by then; only the redrawing dies with it.
    auto redraw = guarded([this] {
        refreshTotalCoin();
        if (LoadingDone) hideFacebookMenu();
    });
    return [redraw](ShareResult result) {
        // A failed or cancelled share stops here, which leaves the offer open for another try.
        if (result != ShareResult::Finished) return;
        playEffect(SFX_COIN);
        GameDB.addChips(kShareReward);
        redraw();
        saveToLocalcache();
        // Closes the share offer; from here on onTouch can bring only the video.
        GameDB.ALREADYSHARE_FB_TWITTER = true;
        saveToLocalcache();
    };
}

} // namespace game
