#pragma once

#include "platform/Services.h"
#include "platform/services/PolledMonitors.h"

namespace platform {

/// A desktop has none of the outside services, and the game opens no connection there.
class DesktopServices : public Services {
public:
    VideoAds* videoAds() override { return nullptr; }
    Interstitials* interstitials() override { return nullptr; }
    BannerAds* bannerAds() override { return nullptr; }
    SocialNetwork* socialNetwork() override { return nullptr; }
    Microblog* microblog() override { return nullptr; }
    GameServices* gameServices() override { return nullptr; }
    RatePrompt* ratePrompt() override { return nullptr; }

    std::shared_ptr<ReachabilityMonitor> monitor(const std::string& /*address*/) override {
        return monitors_.create();
    }
    void update() override { monitors_.report(false); }

private:
    PolledMonitors monitors_;
};

} // namespace platform
