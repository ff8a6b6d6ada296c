/*
 * Declares an abstract service in which requests return nothing and outcomes reach the caller as a
 * Notice through a single listener. The variant holds exactly one outcome at a time, so a listener
 * has to ask which alternative it holds before reading any data.
 */
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

/// Sign-in, achievements and leaderboards.
class GameServices {
public:
    // Empty on purpose: the type alone is the message, and separate types let the variant tell
    // these outcomes apart.
    struct SignedIn {};
    struct SignInFailed {};
    struct SignedOut {};
    /// The achievements view or the leaderboard view was closed.
    struct ViewClosed {};
    struct Unlocked {
        std::string achievement;
    };
    struct Incremented {
        std::string achievement;
        int steps = 0;
    };
    struct Submitted {
        std::string leaderboard;
        double score = 0;
    };
    /// Any request but a sign-in has failed.
    struct Failed {
        std::string reason;
    };
    // Carries no list, unlike LeaderboardsLoaded, which brings its entries along.
    struct AchievementsLoaded {};
    struct Leaderboard {
        std::string id;
        std::string name;
        std::string order;
    };
    struct LeaderboardsLoaded {
        std::vector<Leaderboard> leaderboards;
    };
    // Value and rank are each held twice, as text and as a number. The numbers are 0 until they
    // are filled in.
    struct Score {
        std::string shownValue;
        double value = 0;
        std::string shownRank;
        int rank = 0;
        std::string playerName;
        std::string playerId;
    };
    struct ScoresLoaded {
        std::string leaderboard;
        std::vector<Score> scores;
    };
    using Notice = std::variant<SignedIn, SignInFailed, SignedOut, ViewClosed, Unlocked, Incremented,
                                Submitted, Failed, AchievementsLoaded, LeaderboardsLoaded, ScoresLoaded>;

    virtual ~GameServices() = default;
    virtual void setListener(std::function<void(const Notice&)> listener) = 0;

    virtual bool signedIn() = 0;
    virtual void signIn() = 0;

    virtual void loadAchievements() = 0;
    virtual void unlockAchievement(const std::string& achievement) = 0;
    virtual void showAchievements() = 0;

    virtual void submitScore(const std::string& leaderboard, double score) = 0;
    virtual void showLeaderboard(const std::string& leaderboard) = 0;
};

} // namespace platform
