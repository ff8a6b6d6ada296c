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
static_assert(namesEachIdOnce(kPowerUpGrid));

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
inline constexpr Row kHeroCards{{2, 7}, {0, 65}};
inline constexpr double kHeroCardTouchScale = 0.95;
inline constexpr double kRunScale = 1.2;

namespace offers {
inline constexpr Point kButton{270, 2};
inline constexpr Point kClose{334, 56};
inline constexpr Point kPlayVideo{165, 186};
inline constexpr Point kFacebook{112, 186};
inline constexpr Point kTwitter{230, 186};
} // namespace offers

namespace selectstage {
inline constexpr Point kClose{408, 8};
inline constexpr Point kGo{165, 228};
inline constexpr EnumArray<StageId, Point> kCard{{{37, 52}, {113, 52}, {189, 52}, {266, 52}, {343, 52}}};
// These are measured from a card.
inline constexpr EnumArray<StageId, Point> kSelected{{{12, 120}, {12, 120}, {12, 120}, {11, 120}, {10, 120}}};
/// Where the selection frame is built, on the first card's row; it only ever moves sideways from there.
inline constexpr Point kBuiltSelected{10, 120};
inline constexpr Point kNotEnoughChips{8, 113};
inline constexpr auto kCost = frameText({25, 98}, {40, 12}, 8).coloured(COLOR_GOLD).outlined();
} // namespace selectstage

namespace frame {
inline constexpr Point kHomeIcon{3, 5};
inline constexpr Point kFadedIcon{2, 6};
inline constexpr auto kTitle = frameText({44.5, 3}, {180, 25}, 16);
inline constexpr auto kTotalCoin = frameText({352, 3}, {95, 25}, 10);
inline constexpr auto kBonusNotice = frameText({0, 18}, {450, 40}, 12).coloured(COLOR_GOLD).outlined();
inline constexpr EnumArray<MenuPage, Point> kTab{{{17, 255}, {56, 255}, {95, 255}, {134, 255}, {172, 255}}};
/// Measured from its tab.
inline constexpr Point kTabMark{22, -4};
inline constexpr Point kEscape{317.5, 258};
inline constexpr Point kBlup{1, 88};
inline constexpr Point kLight{228, 5};
inline constexpr Point kRectangle{437, 88};
inline constexpr Row kReadOuts{{262, 261}, {0, 11}};
inline constexpr Point kScientist{218, 259};
} // namespace frame

namespace home {
inline constexpr Point kOrigin{16, 46};
inline constexpr Row kMissions{{28, 16}, {0, 45}};
inline constexpr Row kStamps{{88, 4}, {0, 45}};
// These four are measured from their mission's row.
inline constexpr auto kTitle = pageText({14, 7}, {245, 30}, 26).coloured(COLOR_BLACK).outlined(COLOR_WHITE);
inline constexpr auto kDescription =
    plainText({14, 22}, {245, 40}, 12).top().coloured(COLOR_BLACK).outlined(COLOR_WHITE);
inline constexpr auto kReward = plainText({154, 3}, {90, 30}, 18).outlined();
inline constexpr auto kRewardNumber = plainText({166, 20}, {65, 30}, 16).outlined();

inline constexpr auto kBonusCoin = pageText({54, 159}, {150, 30}, 24).left().outlined();
inline constexpr Point kBonusBar{55, 178.5};
inline constexpr auto kBonusNumber = pageText({109.5, 177.5}, {130, 30}, 20).outlined();

inline constexpr Point kPortrait{245, 10.5};
inline constexpr auto kHealth = pageText({322, 7.5}, {100, 30}, 22).left().outlined();
inline constexpr Point kHearts{322, 24};
inline constexpr auto kPower = pageText({322, 37.5}, {100, 30}, 22).left().outlined();
inline constexpr Point kStars{322, 54};
inline constexpr auto kWeaponCaption = pageText({322, 67.5}, {100, 30}, 20).left().outlined();
inline constexpr Point kWeapon{330, 82};
inline constexpr BadgeGrid kBadges{{{243, 128}, {34, 0}}, {{277, 163}, {34, 0}}};
} // namespace home

namespace character {
inline constexpr Point kOrigin{24, 46};
inline constexpr auto kTitle = pageText({145, 7}, {200, 36}, 20).outlined();
inline constexpr auto kName = pageText({145, 23.5}, {200, 30}, 28).outlined();
inline constexpr Point kRun{134, 36};
inline constexpr auto kSpecial = pageText({165, 174.5}, {120, 36}, 16).outlined();
inline constexpr auto kHealth = pageText({276, 8.5}, {100, 30}, 22).left().outlined();
inline constexpr Point kHearts{277, 26.5};
inline constexpr auto kHeartGain = pageText({382.5, 25}, {32, 24}, 16).outlined();
inline constexpr auto kPower = pageText({276, 41}, {100, 30}, 22).left().outlined();
inline constexpr Point kStars{277, 58.5};
inline constexpr auto kStarGain = pageText({382.5, 57}, {32, 24}, 16).outlined();
inline constexpr auto kWeaponCaption = pageText({276, 86}, {100, 30}, 20).left().outlined();
inline constexpr Point kWeapon{325.5, 78.5};
inline constexpr auto kLevel = pageText({297, 130}, {160, 36}, 32).outlined();
inline constexpr Point kUpgrade{305, 159.5};
inline constexpr double kUpgradeLabelSize = 12;
inline constexpr Point kLevelUpEffect{278, 108};
} // namespace character

namespace customize {
inline constexpr Point kOrigin{24, 46};
inline constexpr auto kTitle = pageText({125.5, 9}, {300, 37}, 36).top();
inline constexpr Point kRun{140, 25};
inline constexpr auto kEffect = pageText({310, 12}, {130, 35}, 32).top();
inline constexpr std::array kEffectLines{pageText({287, 43}, {222, 36}, 28),
                                         pageText({287, 73}, {222, 36}, 28)};
inline constexpr Row kCostumes{{132.5, 149}, {40, 0}};
inline constexpr Point kBuy{297, 151.5};
inline constexpr double kBuyLabelSize = 16;
// These two do not slide with the page.
inline constexpr Point kLock{151.5, 33};
inline constexpr Point kUnlockEffect = kLock;
} // namespace customize

namespace powerup {
inline constexpr Point kOrigin{21, 53};
inline constexpr BadgeGrid kCells{{{0, 37}, {47, 0}}, {{0, 102}, {47, 0}}};
// These two are measured from a cell.
inline constexpr Point kSelectButton{1, -1};
inline constexpr Point kSelected{-3, -3.5};
/// Where the selection frame is built, before it is moved onto a cell.
inline constexpr Point kFrame{-3, 33};

inline constexpr Point kImage{205, 12};
inline constexpr auto kTitle = pageText({253, 15}, {220, 60}, 50);
inline constexpr auto kLevel = pageText({206, 57}, {80, 30}, 16);
inline constexpr auto kDesc = pageText({253, 51}, {215, 90}, 16).top();
inline constexpr auto kNextLevel = pageText({206, 108}, {80, 30}, 12);
inline constexpr auto kNextLevelDesc = pageText({253, 105}, {218, 40}, 14);
inline constexpr auto kNextLevelChance = pageText(kNextLevelDesc.at, {215, 40}, 14);
inline constexpr auto kUpgradeCost = pageText({206, 123}, {100, 30}, 12);
inline constexpr auto kUpgradeCostNumber = pageText({206, 135}, {220, 30}, 32);
inline constexpr auto kUnlock = pageText({253, 79.5}, {215, 30}, 12).coloured(COLOR_RED);
inline constexpr auto kUnlockProgress = pageText({253, 91.5}, {215, 30}, 12).coloured(COLOR_RED);
inline constexpr Point kUpgrade{322, 125};
inline constexpr Point kLevelUpEffect{247, 32};
} // namespace powerup

namespace setting {
inline constexpr Point kOrigin{20, 52};
inline constexpr Point kMusicOn{14, 28.5};
inline constexpr Point kMusicOff{76, 28.5};
inline constexpr Point kSoundOn{14, 94.5};
inline constexpr Point kSoundOff{76, 94.5};
inline constexpr Point kLeaderboard{14, 143.5};
inline constexpr Point kAchievement{76, 143.5};
// A mirrored picture reaches to the left of its place.
inline constexpr Point kLeftArrow{158, 62};
inline constexpr Point kRightArrow = kLeftArrow + Point{242, 0};
inline constexpr auto kTitle = pageText({202, 10}, {80, 24}, 24).top().coloured(COLOR_BLACK);
inline constexpr auto kPage = pageText({315, 10}, {100, 24}, 24).right().top().coloured(COLOR_BLACK);
inline constexpr auto kTopText = pageText({189, 30}, {360, 52}, 12).coloured(COLOR_BLACK);
// The two tips beside and under their pictures are set larger than the texts around them, because at the
// same size they would sit small in the middle of the space that the page's art leaves them.
inline constexpr auto kRightText = pageText({270, 52}, {186, 140}, 19).coloured(COLOR_BLACK);
inline constexpr auto kBottomText = pageText({191, 114}, {352, 66}, 17).coloured(COLOR_BLACK);
inline constexpr Row kPortraits{{204.5, 38}, {50, 0}};
inline constexpr Point kRun{208, 62};
inline constexpr std::array<Point, 2> kScientists{{{276, 33}, {282, 33}}};
inline constexpr Row kPowerUps{{203, 60}, {40, 0}};
inline constexpr Point kTeleporter{257, 33};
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
