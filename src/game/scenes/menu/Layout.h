#pragma once

#include <algorithm>
#include <array>

#include "game/database/Ids.h"
#include "game/scenes/menu/MenuTree.h"
#include "game/scenes/menu/TextSpot.h"

/// Where everything in the menu stands, in stage units. A page's children are measured from its origin, where
/// its panel is built. Every page but the first slides one unit up and to the right as it arrives.
///
/// A transparent text or clip still takes touches, so none may overlap a button of its page or of the frame.
namespace game::menu::layout {

/// Evenly spaced places.
struct Row {
    Point first;
    Point step;

    constexpr Point operator[](std::size_t index) const {
        const auto steps = static_cast<double>(index);
        return {first.x + steps * step.x, first.y + steps * step.y};
    }
};

/// The power-ups as the home and power-up pages show them: two rows of four.
inline constexpr std::array kPowerUpGrid{PowerUp::Shield,    PowerUp::Fury,        PowerUp::Magnet,
                                         PowerUp::PowerSuit, PowerUp::CallAlly,    PowerUp::ScoreBooster,
                                         PowerUp::Polymorph, PowerUp::DeadlyBullet};

struct BadgeGrid {
    Row upper;
    Row lower;

    constexpr Point operator[](PowerUp type) const {
        const auto cell =
            static_cast<std::size_t>(std::ranges::find(kPowerUpGrid, type) - kPowerUpGrid.begin());
        return (cell < 4 ? upper : lower)[cell % 4];
    }
};

/// Measured from its badge.
inline constexpr auto kBadgeLevel = pageText({16, 17}, {25, 25}, 22).coloured(COLOR_DARKGREEN);
inline constexpr Point kStatusIconStep{11, 0};

/// The character and customize pages share these.
inline constexpr Row kHeroCards{{5, 5}, {0, 65}};
inline constexpr double kHeroCardTouchScale = 0.95;
inline constexpr double kRunScale = 1.2;

namespace offers {
inline constexpr Point kButton{270, 2};
inline constexpr Point kClose{336, 56};
inline constexpr Point kPlayVideo{165, 186};
inline constexpr Point kFacebook{112, 186};
inline constexpr Point kTwitter{230, 186};
} // namespace offers

namespace selectstage {
inline constexpr Point kClose{408, 8};
inline constexpr Point kGo{165, 226};
inline constexpr EnumArray<StageId, Point> kCard{{{37, 52}, {113, 52}, {189, 52}, {266, 52}, {343, 52}}};
// These are measured from a card.
inline constexpr EnumArray<StageId, Point> kSelected{{{12, 120}, {12, 120}, {12, 120}, {11, 120}, {10, 120}}};
inline constexpr Point kNotEnoughChips{8, 113};
inline constexpr auto kCost = frameText({25, 98}, {40, 12}, 8).coloured(COLOR_GOLD).outlined();
} // namespace selectstage

namespace frame {
inline constexpr Point kHomeIcon{3, 5};
inline constexpr Point kFadedIcon{2, 6};
inline constexpr auto kTitle = frameText({44, 5}, {180, 25}, 16);
inline constexpr auto kTotalCoin = frameText({349, 5}, {95, 25}, 10);
inline constexpr auto kBonusNotice = frameText({0, 19}, {450, 40}, 12).coloured(COLOR_GOLD).outlined();
inline constexpr EnumArray<MenuPage, Point> kTab{{{17, 255}, {56, 255}, {95, 255}, {134, 255}, {172, 255}}};
/// Measured from its tab.
inline constexpr Point kTabMark{22, -4};
inline constexpr Point kEscape{318, 257};
inline constexpr Point kBlup{1, 88};
inline constexpr Point kLight{228, 5};
inline constexpr Point kRectangle{437, 88};
inline constexpr Row kReadOuts{{266, 260}, {0, 11.5}};
inline constexpr Point kScientist{218, 257};
} // namespace frame

namespace home {
inline constexpr Point kOrigin{25, 50};
inline constexpr Row kMissions{{6, 5}, {0, 45}};
inline constexpr Row kStamps{{88, 4}, {0, 45}};
// These four are measured from their mission's row.
inline constexpr auto kTitle = pageText({8, 8}, {245, 30}, 26).coloured(COLOR_BLACK).outlined(COLOR_WHITE);
inline constexpr auto kDescription =
    plainText({8, 23}, {245, 40}, 12).top().coloured(COLOR_BLACK).outlined(COLOR_WHITE);
inline constexpr auto kReward = plainText({144, 5}, {90, 30}, 18).outlined();
inline constexpr auto kRewardNumber = plainText({155, 20}, {65, 30}, 16).outlined();

inline constexpr auto kBonusCoin = pageText({12, 146}, {150, 30}, 24).left().outlined();
inline constexpr Point kBonusBar{12, 166};
inline constexpr auto kBonusNumber = pageText({69.5, 167.5}, {130, 30}, 20).outlined();

inline constexpr Point kPortrait{208, 10};
inline constexpr auto kHealth = pageText({290, 8}, {100, 30}, 22).left().outlined();
inline constexpr Point kHearts{290, 23};
inline constexpr auto kPower = pageText({290, 38}, {100, 30}, 22).left().outlined();
inline constexpr Point kStars{290, 53};
inline constexpr auto kWeaponCaption = pageText({290, 70}, {100, 30}, 20).left().outlined();
inline constexpr Point kWeapon{302, 84};
inline constexpr BadgeGrid kBadges{{{210, 124}, {36, 0}}, {{246, 160}, {36, 0}}};
} // namespace home

namespace character {
inline constexpr Point kOrigin{24, 46};
inline constexpr auto kTitle = pageText({147, 8}, {200, 36}, 20).outlined();
inline constexpr auto kName = pageText({147, 24}, {200, 30}, 28).outlined();
inline constexpr Point kRun{137, 38};
inline constexpr auto kSpecial = pageText({167, 170}, {120, 36}, 16).outlined();
inline constexpr auto kHealth = pageText({274, 8}, {100, 30}, 22).left().outlined();
inline constexpr Point kHearts{274, 23};
inline constexpr auto kHeartGain = pageText({370, 22.5}, {32, 24}, 16).outlined();
inline constexpr auto kPower = pageText({274, 38}, {100, 30}, 22).left().outlined();
inline constexpr Point kStars{274, 53};
inline constexpr auto kStarGain = pageText({370, 52.5}, {32, 24}, 16).outlined();
inline constexpr auto kWeaponCaption = pageText({274, 78}, {100, 30}, 20).left().outlined();
inline constexpr Point kWeapon{320, 70};
inline constexpr auto kLevel = pageText({291, 124}, {160, 36}, 32).outlined();
inline constexpr Point kUpgrade{299, 152};
inline constexpr double kUpgradeLabelSize = 12;
inline constexpr Point kLevelUpEffect{272, 102};
} // namespace character

namespace customize {
inline constexpr Point kOrigin{24, 46};
inline constexpr auto kTitle = pageText({187, 6}, {300, 37}, 36).top();
inline constexpr Point kRun{135, 24};
inline constexpr auto kEffect = pageText({292.5, 38}, {130, 35}, 32).top();
inline constexpr std::array kEffectLines{pageText({275, 62}, {200, 75}, 28).top(),
                                         pageText({275, 96}, {200, 75}, 28).top()};
inline constexpr Row kCostumes{{137, 147}, {40, 0}};
inline constexpr Point kBuy{301, 153};
inline constexpr double kBuyLabelSize = 16;
// These two do not slide with the page.
inline constexpr Point kLock{153, 31};
inline constexpr Point kUnlockEffect{146, 29};
} // namespace customize

namespace powerup {
inline constexpr Point kOrigin{21, 53};
inline constexpr BadgeGrid kCells{{{0, 37}, {47, 0}}, {{0, 102}, {47, 0}}};
// These two are measured from a cell.
inline constexpr Point kSelectButton{1, -1};
inline constexpr Point kSelected{-3, -3.5};

inline constexpr Point kImage{205, 12};
inline constexpr auto kTitle = pageText({253, 15}, {220, 60}, 50);
inline constexpr auto kLevel = pageText({206, 57}, {80, 30}, 16);
inline constexpr auto kDesc = pageText({253, 51}, {215, 90}, 16).top();
inline constexpr auto kNextLevel = pageText({206, 108}, {80, 30}, 12);
inline constexpr auto kNextLevelDesc = pageText({253, 105}, {218, 40}, 14);
inline constexpr auto kNextLevelChance = pageText(kNextLevelDesc.at, {215, 40}, 14);
inline constexpr auto kUpgradeCost = pageText({206, 123}, {100, 30}, 12);
inline constexpr auto kUpgradeCostNumber = pageText({206, 135}, {220, 30}, 32);
inline constexpr auto kUnlock = pageText({253, 80}, {215, 30}, 12).coloured(COLOR_RED);
inline constexpr auto kUnlockProgress = pageText({253, 90}, {215, 30}, 12).coloured(COLOR_RED);
inline constexpr Point kUpgrade{322, 125};
inline constexpr Point kLevelUpEffect{247, 32};
} // namespace powerup

namespace setting {
inline constexpr Point kOrigin{20, 52};
inline constexpr Point kMusicOn{14, 30};
inline constexpr Point kMusicOff{76, 30};
inline constexpr Point kSoundOn{14, 88};
inline constexpr Point kSoundOff{76, 88};
inline constexpr Point kLeaderboard{14, 140};
inline constexpr Point kAchievement{76, 140};
// A mirrored picture reaches to the left of its place.
inline constexpr Point kLeftArrow{152, 78};
inline constexpr Point kRightArrow = kLeftArrow + Point{242, 0};
inline constexpr auto kTitle = pageText({184, 12}, {80, 24}, 24).top().coloured(COLOR_BLACK);
inline constexpr auto kPage = pageText({310, 12}, {100, 24}, 24).right().top().coloured(COLOR_BLACK);
inline constexpr auto kTopText = pageText({183, 30}, {360, 52}, 12).coloured(COLOR_BLACK);
inline constexpr auto kRightText = pageText({266, 55}, {170, 140}, 12).coloured(COLOR_BLACK);
inline constexpr auto kBottomText = pageText({183, 140}, {360, 52}, 12).coloured(COLOR_BLACK);
inline constexpr Row kPortraits{{198.5, 48}, {50, 0}};
inline constexpr Point kRun{208, 62};
inline constexpr std::array<Point, 2> kScientists{{{268, 56}, {278, 56}}};
inline constexpr Row kPowerUps{{197, 70}, {40, 0}};
inline constexpr Point kTeleporter{245, 37};
inline constexpr double kSmallPictureScale = 0.35;
} // namespace setting

namespace tutorial {
inline constexpr Point kOrigin{130, 50};
inline constexpr auto kText = frameText({15, 13}, {182, 70}, 8);
inline constexpr Point kHint{190, 75};
/// Measured from the tab that it points at.
inline constexpr Point kArrow{5, -35};
} // namespace tutorial

} // namespace game::menu::layout
