/*
 * Plays the part of moody online services: it takes the requests that the game has made, ignores
 * some and answers others late, with success or failure. Each update moves the clock on by one,
 * may change the mood, turns new requests into delayed notices and then delivers those that are
 * due. The choices come from the dice, so a seed repeats them.
 */
#include "game/play/FickleServices.h"

#include <utility>

namespace test {

using platform::BannerAds;
using platform::GameServices;
using platform::ShareResult;
using SocialNotice = platform::SocialNetwork::Notice;

void FickleServices::update() {
    ++now_;
    if (dice_.oneIn(300)) changeMood();
    // Taking the whole list out first leaves an empty one behind, so a request made meanwhile
    // waits for the next update.
    for (const std::string& request : std::exchange(services_.calls, {})) {
        if (!dice_.oneIn(10)) answer(request);
    }
    while (!underWay_.empty() && underWay_.begin()->first <= now_)
        underWay_.extract(underWay_.begin()).mapped()();
}

void FickleServices::hangUp() {
    // Notices that were already under way are dropped too, so none of them reaches a listener
    // afterwards.
    underWay_.clear();
    services_.calls.clear();
}

void FickleServices::changeMood() {
    services_.reachable = !dice_.oneIn(5);
    services_.monitorsAnswer = !dice_.oneIn(4);
    services_.video.readyZone = dice_.anyOf({"", "interstitialZone", "interstitialZone", "rewardedZone"});
    services_.interstitial.ready = dice_.oneIn(2);
    services_.banner.ready = dice_.oneIn(2);
    for (int* failures :
         {&services_.video.failures, &services_.interstitial.failures, &services_.banner.failures}) {
        *failures = dice_.anyOf({0, 0, 0, 0, 1, 2});
    }
    // With a mood change about every 300 updates, this signs the player out about once in 3,000.
    if (dice_.oneIn(10)) services_.games.isSignedIn = services_.social.isLoggedIn = false;
}

void FickleServices::answer(const std::string& request) {
    // Prefixes are compared where a request may carry more text after its name. A request that
    // matches nothing gets no answer.
    if (request.starts_with("video.show")) answerVideo();
    if (request.starts_with("social.logIn")) answerSocial(SocialNotice::LoggedIn);
    if (request.starts_with("social.request")) answerSocial(SocialNotice::ReadPermissionsUpdated);
    if (request.starts_with("social.share")) answerShare(services_.social.finishShare);
    if (request.starts_with("blog.share")) answerShare(services_.blog.finishShare);
    if (request == "games.signIn") answerSignIn();
    if (request == "banner.showInterstitial") answerInterstitial();
}

void FickleServices::answerVideo() {
    later([this] {
        services_.video.notify({true, "AdStarted"});
        // The end is only scheduled once the start has been delivered, so it can't overtake it.
        later([this] {
            services_.video.notify({true, "AdFinished"});
            services_.video.notify(
                {false, dice_.anyOf({"V4VCReward|true|1", "V4VCReward|false", "V4VCReward", ""})});
        });
    });
}

void FickleServices::answerSocial(SocialNotice success) {
    const SocialNotice notice =
        dice_.anyOf({success, success, SocialNotice::LoginFailed, SocialNotice::LoginCancelled});
    later([this, notice] {
        // The flag is set before the notice, so a listener that asks already finds the login done.
        if (notice == SocialNotice::LoggedIn) services_.social.isLoggedIn = true;
        services_.social.notify(notice);
    });
}

void FickleServices::answerShare(platform::ShareListener listener) {
    const ShareResult result =
        dice_.anyOf({ShareResult::Finished, ShareResult::Cancelled, ShareResult::Failed});
    // The listener is captured by value, so a later share with another listener doesn't change who
    // gets this result.
    if (listener) later([listener, result] { listener(result); });
}

void FickleServices::answerSignIn() {
    later([this] {
        // Whether it succeeds is decided on delivery, not when the request is made.
        services_.games.isSignedIn = dice_.oneIn(2);
        if (!services_.games.isSignedIn) return services_.games.notify(GameServices::SignInFailed{});
        services_.games.notify(GameServices::SignedIn{});
    });
}

void FickleServices::answerInterstitial() {
    const auto notice = dice_.anyOf({BannerAds::Notice::ScreenDismissed, BannerAds::Notice::LeftApplication});
    // A banner network whose set-up failed has no listener.
    if (services_.banner.notify) later([this, notice] { services_.banner.notify(notice); });
}

void FickleServices::later(std::function<void()> notice) {
    // First a scale is drawn, then a delay within it: at 500, a scale of 100 and a draw of 40 give
    // 540. Short delays are common, and a later request can be answered before an earlier one.
    underWay_.emplace(now_ + dice_.between(1, dice_.anyOf({10, 100, 1000})), std::move(notice));
}

} // namespace test
