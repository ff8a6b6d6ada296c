#pragma once

#include <functional>
#include <memory>

#include "game/ext/ServiceSettings.h"
#include "platform/Services.h"

/// The scenes' requests to the outside services. Each does nothing where its service is missing.
namespace game {

inline constexpr const char* kReadPermissions = "public_profile,user_friends";

platform::Services& services();

/// Returns whether a request to an ad network went through. No ad is worth ending the game for.
bool attempt(const std::function<void()>& request);

/// Both place the banner at the top first, and try once more after a failure.
void showBanner();
void hideBanner();
/// Shows the banner where it is, and hides it if that fails.
void revealBanner();

/// Tosses a coin for the network to ask first, and shows a full-screen ad or has one loaded.
void attemptInterstitial();

bool signedIn();
/// These four need the player to be signed in.
void unlockAchievement(Achievement achievement);
void submitScore(double score);
void showAchievements();
void showLeaderboard();

void countRateEvent();

std::shared_ptr<platform::ReachabilityMonitor> createMonitor();

} // namespace game
