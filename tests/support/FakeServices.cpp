/*
 * Scripts the outside services: calls are written as text into one shared list, and a service can
 * be told to fail. Reachability monitors are wrapped so that their starts land in the same list,
 * and update() sends them the chosen answer. Building a FakeServices also overwrites the global
 * game::serviceSettings.
 */
#include "support/FakeServices.h"

#include <algorithm>

namespace test {
namespace {

/// Notes each start, so that a test can count the checks that have begun.
class NotedMonitor : public platform::ReachabilityMonitor {
public:
    // The list is held by reference, so the FakeServices must outlive its monitors.
    NotedMonitor(std::shared_ptr<platform::ReachabilityMonitor> monitor, FakeServices::Calls& calls)
        : monitor_(std::move(monitor)), calls_(calls) {}

    void start(std::function<void(bool)> onStatus) override {
        calls_.push_back("monitor.start");
        monitor_->start(std::move(onStatus));
    }
    void stop() override { monitor_->stop(); }

private:
    std::shared_ptr<platform::ReachabilityMonitor> monitor_;
    FakeServices::Calls& calls_;
};

} // namespace

void FakeServices::Scripted::note(std::string call) {
    // The call is noted before it can fail, so failed attempts are counted too. With `failures` at
    // 2, the next two calls throw and the third succeeds.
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
    // This has to follow the assignment above, which replaces the whole settings object,
    // achievements included.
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
    // The text must match what the games service notes, down to the space before the id.
    return count("games.unlock " + game::serviceSettings.achievements[achievement]);
}

std::shared_ptr<platform::ReachabilityMonitor> FakeServices::monitor(const std::string& /*address*/) {
    // The address is ignored, so all monitors share one answer.
    return std::make_shared<NotedMonitor>(monitors_.create(), calls);
}

void FakeServices::update() {
    // While monitorsAnswer is off, checks that have begun stay without a report from here.
    if (monitorsAnswer) monitors_.report(reachable);
}

} // namespace test
