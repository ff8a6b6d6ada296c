/*
 * Stands in for the platform's ads, social, game and rating services, so that a test can play both
 * sides of a conversation. The game asks an accessor for a service and gets null until the test
 * sets that service's `supported`. What the game then requests goes through `note()` into the one
 * list `calls`, shared by the services, so the order across them can be checked. Answers travel
 * the other way: a listener or callback that the game hands over is stored in a public field, and
 * the test calls it when the answer is due.
 */
#pragma once

#include <string>
#include <vector>

#include "game/ext/ServiceSettings.h"
#include "platform/Services.h"
#include "platform/services/PolledMonitors.h"

namespace test {

/// Scripted outside services. Like a desktop's they start out unsupported and unreachable; a test switches
/// on what it needs before the game boots, sends notices itself, and reads the requests in `calls`.
class FakeServices : public platform::Services {
public:
    using Calls = std::vector<std::string>;

    // The nested services inherit this beside their platform interface, which gives them the
    // switches a test sets and a common way to record. Queries such as `adReady()` and the
    // `setListener()` methods bypass `note()`, so they neither appear in `calls` nor use up
    // `failures`.
    struct Scripted {
        explicit Scripted(Calls& calls) : calls_(calls) {}

        // Read again at every accessor call, so a test may switch it during play. A pointer handed
        // out earlier stays usable, because the service itself lives as long as the FakeServices
        // that holds it.
        bool supported = false;
        /// This many of the next requests throw ServiceError.
        int failures = 0;

    protected:
        void note(std::string call);

    private:
        // A reference to the owner's list, not a list of its own. The owner must therefore outlive
        // the service, and a copied service would still write to the list of the original.
        Calls& calls_;
    };

    struct Video : Scripted, platform::VideoAds {
        using Scripted::Scripted;
        void setListener(std::function<void(const Status&)> listener) override { notify = listener; }
        void configure(const std::string& version, const std::string& appId,
                       const std::string& interstitialZone, const std::string& rewardedZone) override {
            note("video.configure " + version + " " + appId + " " + interstitialZone + " " + rewardedZone);
        }
        // Only one zone can be ready at a time, and showing a video does not use it up. The test
        // changes `readyZone` itself.
        bool videoReady(const std::string& zone) override { return zone == readyZone; }
        void showVideo(const std::string& zone) override { note("video.show " + zone); }

        /// "interstitialZone" or "rewardedZone".
        std::string readyZone;
        // Empty until the game has registered a listener, and calling an empty std::function
        // throws std::bad_function_call. A later `setListener()` replaces the earlier listener.
        std::function<void(const Status&)> notify;
    };

    struct Interstitial : Scripted, platform::Interstitials {
        using Scripted::Scripted;
        void setPublisherKey(const std::string& key) override { note("interstitial.key " + key); }
        void cacheAds() override { note("interstitial.cache"); }
        bool adReady() override { return ready; }
        void showAd() override { note("interstitial.show"); }

        // Stays as the test set it: neither `cacheAds()` nor `showAd()` changes it, so a test that
        // wants the ad to be spent must clear it.
        bool ready = false;
    };

    struct Banner : Scripted, platform::BannerAds {
        using Scripted::Scripted;
        void setListener(std::function<void(Notice)> listener) override { notify = listener; }
        void initialise(const std::string& unit) override { note("banner.initialise " + unit); }
        void placeBanner() override { note("banner.place"); }
        void setBannerVisible(bool show) override {
            // Noted before the state changes, so that a failure thrown here leaves `visible` at
            // its old value.
            note(show ? "banner.show" : "banner.hide");
            visible = show;
        }
        void destroyBanner() override { note("banner.destroy"); }
        void loadInterstitial(const std::string& unit, bool showOnArrival) override {
            // The flag changes the name of the request: for unit "u" it is "banner.loadAndShow u"
            // when true and "banner.load u" when false.
            note((showOnArrival ? "banner.loadAndShow " : "banner.load ") + unit);
        }
        bool interstitialReady() override { return ready; }
        void showInterstitial() override { note("banner.showInterstitial"); }

        // Follows `setBannerVisible()` alone. Placing or destroying the banner does not touch it.
        bool visible = false;
        bool ready = false;
        std::function<void(Notice)> notify;
    };

    struct Social : Scripted, platform::SocialNetwork {
        using Scripted::Scripted;
        void initialise(const std::string& appId) override { note("social.initialise " + appId); }
        void setListener(std::function<void(Notice)> listener) override { notify = listener; }
        bool loggedIn() override { return isLoggedIn; }
        // Asking does not log anyone in. To play a successful login, the test sets `isLoggedIn`
        // and then sends the notice through `notify`.
        void logIn(const std::string& permissions) override { note("social.logIn " + permissions); }
        void requestReadPermissions(const std::string& permissions) override {
            note("social.request " + permissions);
        }
        void showPage(const std::string& pageId) override { note("social.showPage " + pageId); }
        void share(const Post& shared, platform::ShareListener onResult) override {
            // The content is kept in `post` rather than in the text of the call. If this throws,
            // `post` and `finishShare` still belong to the previous share.
            note("social.share");
            post = shared;
            finishShare = onResult;
        }

        bool isLoggedIn = false;
        Post post;
        std::function<void(Notice)> notify;
        // Holds the callback of the latest share only. The share stays open until the test calls
        // it, so a second share before that loses the first callback.
        platform::ShareListener finishShare;
    };

    struct Blog : Scripted, platform::Microblog {
        using Scripted::Scripted;
        void share(const std::string& text, platform::ShareListener onResult) override {
            note("blog.share " + text);
            finishShare = onResult;
        }

        platform::ShareListener finishShare;
    };

    struct Games : Scripted, platform::GameServices {
        using Scripted::Scripted;
        void setListener(std::function<void(const Notice&)> listener) override { notify = listener; }
        bool signedIn() override { return isSignedIn; }
        void signIn() override { note("games.signIn"); }
        void loadAchievements() override { note("games.loadAchievements"); }
        void unlockAchievement(const std::string& id) override { note("games.unlock " + id); }
        void showAchievements() override { note("games.showAchievements"); }
        void submitScore(const std::string& leaderboard, double score) override {
            note("games.submit " + leaderboard);
            // The text in `calls` names just the leaderboard, so the values are kept here in the
            // order of submission. A submission that throws in `note()` adds no score.
            scores.push_back(score);
        }
        void showLeaderboard(const std::string& id) override { note("games.showLeaderboard " + id); }

        bool isSignedIn = false;
        std::vector<double> scores;
        std::function<void(const Notice&)> notify;
    };

    struct Rate : Scripted, platform::RatePrompt {
        using Scripted::Scripted;
        void create(const Setup& setup) override { note("rate.create " + setup.title); }
        bool ratedCurrentVersion() override { return rated; }
        void countLaunch() override { note("rate.launch"); }
        void countEvent() override { note("rate.event"); }

        bool rated = false;
    };

    /// Gives every identifier of game::serviceSettings a readable value, so that `calls` tells them apart.
    FakeServices();

    /// Every request so far, such as "banner.show".
    Calls calls;
    // The services take `calls` by reference, and it is declared above them, so it is constructed
    // before them and destroyed after them.
    Video video{calls};
    Interstitial interstitial{calls};
    Banner banner{calls};
    Social social{calls};
    Blog blog{calls};
    Games games{calls};
    Rate rate{calls};
    bool reachable = false;
    /// While this is false the monitors wait for their answer.
    bool monitorsAnswer = true;

    void supportAll();
    int count(const std::string& call) const;
    /// How often the achievement has been asked for.
    int unlocked(game::Achievement achievement) const;

    platform::VideoAds* videoAds() override { return ifSupported(video); }
    platform::Interstitials* interstitials() override { return ifSupported(interstitial); }
    platform::BannerAds* bannerAds() override { return ifSupported(banner); }
    platform::SocialNetwork* socialNetwork() override { return ifSupported(social); }
    platform::Microblog* microblog() override { return ifSupported(blog); }
    platform::GameServices* gameServices() override { return ifSupported(games); }
    platform::RatePrompt* ratePrompt() override { return ifSupported(rate); }
    std::shared_ptr<platform::ReachabilityMonitor> monitor(const std::string& address) override;
    void update() override;

private:
    template <class Service>
    static Service* ifSupported(Service& service) {
        // Returns the concrete type, and the accessor converts it to the interface. That
        // conversion shifts the pointer past the Scripted base where needed and keeps null as
        // null.
        return service.supported ? &service : nullptr;
    }

    platform::PolledMonitors monitors_;
};

} // namespace test
