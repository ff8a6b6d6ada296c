#pragma once

#include <functional>
#include <string>

namespace platform {

/// The ad network that plays videos, in an interstitial zone and a rewarded zone.
class VideoAds {
public:
    struct Status {
        /// The network tagged this as one of its own playback notices.
        bool playback = false;
        std::string code;
    };

    virtual ~VideoAds() = default;
    virtual void setListener(std::function<void(const Status&)> listener) = 0;
    virtual void configure(const std::string& version, const std::string& appId,
                           const std::string& interstitialZone, const std::string& rewardedZone) = 0;
    virtual bool videoReady(const std::string& zone) = 0;
    virtual void showVideo(const std::string& zone) = 0;
};

/// The ad network that has full-screen ads only.
class Interstitials {
public:
    virtual ~Interstitials() = default;
    virtual void setPublisherKey(const std::string& key) = 0;
    virtual void cacheAds() = 0;
    virtual bool adReady() = 0;
    virtual void showAd() = 0;
};

/// The ad network of the banner, which has full-screen ads as well.
class BannerAds {
public:
    enum class Notice { AdReceived, ScreenPresented, ScreenDismissed, LeftApplication };

    virtual ~BannerAds() = default;
    virtual void setListener(std::function<void(Notice)> listener) = 0;
    virtual void initialise(const std::string& bannerUnit) = 0;

    /// Puts a banner of the network's smart size at the top centre of the screen.
    virtual void placeBanner() = 0;
    virtual void setBannerVisible(bool visible) = 0;
    virtual void destroyBanner() = 0;

    virtual void loadInterstitial(const std::string& unit, bool showOnArrival) = 0;
    virtual bool interstitialReady() = 0;
    virtual void showInterstitial() = 0;
};

} // namespace platform
