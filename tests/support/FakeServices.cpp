#include "support/FakeServices.h"

#include <algorithm>

namespace test {

void FakeServices::Scripted::note(std::string call) {
    calls_.push_back(std::move(call));
    if (failures == 0) return;
    --failures;
    throw platform::ServiceError("scripted failure");
}

FakeServices::FakeServices() {
    game::serviceSettings = {
        .AdColony_AppId = "videoApp",
        .AdColony_VideoZone_1 = "rewardedZone",
        .AdColony_VideoZone_2 = "interstitialZone",
        .publisherKey = "publisherKey",
        .bannerUnit = "bannerUnit",
        .firstInterstitialUnit = "firstUnit",
        .secondInterstitialUnit = "secondUnit",
        .socialAppId = "socialApp",
        .makerPageId = "makerPage",
        .storeLink = "storeLink",
        .shareActionName = "actionName",
        .shareActionLink = "actionLink",
        .scoreLeaderboard = "scores",
    };
    for (const auto achievement : game::kAll<game::Achievement>) {
        game::serviceSettings.achievements[achievement] =
            "achievement" + std::to_string(numberOf(achievement));
    }
}

void FakeServices::supportAll() {
    for (Scripted* service :
         std::initializer_list<Scripted*>{&video, &interstitial, &banner, &social, &blog, &games, &rate}) {
        service->supported = true;
    }
}

int FakeServices::count(const std::string& call) const {
    return static_cast<int>(std::ranges::count(calls, call));
}

int FakeServices::unlocked(game::Achievement achievement) const {
    return count("games.unlock " + game::serviceSettings.achievements[achievement]);
}

std::shared_ptr<platform::ReachabilityMonitor> FakeServices::monitor(const std::string& /*address*/) {
    return monitors_.create();
}

void FakeServices::update() {
    if (monitorsAnswer) monitors_.report(reachable);
}

} // namespace test
