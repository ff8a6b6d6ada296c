#pragma once

#include <string>

#include "game/database/Ids.h"

namespace game {

GAME_IDS(Achievement, GameOver, ReachStage2, ReachStage3, ReachStage4,
         /// Unlocked at the same moment as ReachStage4.
         ClearThreeStages, ReachStage5, CompleteGame, TenTrapHits, ThirtyKnockOuts, TenMissions,
         AllPowerUpsLevel5, AllCostumes);

/// The identifiers of the maker's accounts. A port to a device that has the services fills them in here.
struct ServiceSettings {
    std::string AdColony_AppId{};
    /// The rewarded zone.
    std::string AdColony_VideoZone_1{};
    /// The interstitial zone, whose video the menu offers for chips.
    std::string AdColony_VideoZone_2{};

    std::string publisherKey{};
    std::string bannerUnit{};
    std::string firstInterstitialUnit{};
    std::string secondInterstitialUnit{};

    std::string socialAppId{};
    std::string makerPageId{};
    std::string storeLink{};
    std::string shareActionName{};
    std::string shareActionLink{};

    EnumArray<Achievement, std::string> achievements{};
    std::string scoreLeaderboard{};

    std::string reachabilityAddress{};
};

inline ServiceSettings serviceSettings;

} // namespace game
