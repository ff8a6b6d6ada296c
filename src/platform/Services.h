#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/services/Ads.h"
#include "platform/services/GameServices.h"
#include "platform/services/RatePrompt.h"
#include "platform/services/Social.h"

namespace platform {

/// What a call to one of the ad networks throws when it fails.
class ServiceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Finds out whether a web address answers. No report arrives after stop() or destruction.
class ReachabilityMonitor {
public:
    virtual ~ReachabilityMonitor() = default;
    /// Starting a monitor that is running only replaces its listener.
    virtual void start(std::function<void(bool available)> onStatus) = 0;
    virtual void stop() = 0;
};

/// The outside services. One that the device does not support is null.
class Services {
public:
    virtual ~Services() = default;

    virtual VideoAds* videoAds() = 0;
    virtual Interstitials* interstitials() = 0;
    virtual BannerAds* bannerAds() = 0;
    virtual SocialNetwork* socialNetwork() = 0;
    virtual Microblog* microblog() = 0;
    virtual GameServices* gameServices() = 0;
    virtual RatePrompt* ratePrompt() = 0;

    /// Never null.
    virtual std::shared_ptr<ReachabilityMonitor> monitor(const std::string& address) = 0;

    /// Delivers the answers that have come in. It is called once before each frame; no service answers from
    /// inside a request.
    virtual void update() = 0;
};

} // namespace platform
