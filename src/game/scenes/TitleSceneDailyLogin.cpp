/*
 * Gives a chest on a new calendar day and pays its chips. CheckDailyLogin compares the device's
 * date with the stored one and sets two flags in GameDB, drawDailyLogin builds the pieces hidden,
 * and showDailyLogin lays them over the title. A tap on the idle chest starts the flash and the
 * opening clip, animateDailyLogin pays when the flash ends, and a tap on the background then
 * closes the layer. Between those taps the progress is kept only in which clips are visible.
 */
#include <algorithm>
#include <tuple>

#include "display/Stage.h"
#include "game/ClipControl.h"
#include "game/Game.h"
#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/ext/Online.h"
#include "game/ext/Random.h"
#include "game/ext/Sounds.h"
#include "game/scenes/TitleScene.h"

namespace game {
namespace {

using namespace NameListDB;

constexpr int kClipRate = 40;
constexpr display::Point kChest{150, 95};
constexpr display::Point kOpeningChest{kChest.x - 55, kChest.y - 45};
constexpr double kFlashScale = 15;

struct Reward {
    Name clip;
    int chips;
    /// The first reward that a roll of six sides does not exceed is paid.
    int highestRoll;
};

// highestRoll must rise from entry to entry, because the search stops at the first match. The last
// one is also the number of sides rolled.
constexpr std::array<Reward, 3> kRewards{{
    {UI_DAILYLOGIN_REWARD_LOW, 5000, 3},
    {UI_DAILYLOGIN_REWARD_MEDIUM, 7500, 5},
    {UI_DAILYLOGIN_REWARD_HIGH, 10000, 6},
}};

} // namespace

// The stored date never moves back, so turning the clock back and forth earns nothing.
void TitleScene::CheckDailyLogin() {
    // A flag still set stands for a new day whose chest has not been shown, so date and flags stay
    // as they are.
    if (GameDB.gotDailyLogin) return;

    const platform::Date today = display::Stage::current().device().calendar.today();
    // Year decides before month and month before day, so 1 March is later than 28 February. An
    // equal date is not greater and brings no second chest.
    const bool newDay = std::tie(today.year, today.month, today.day) >
                        std::tie(GameDB.YEARNOW, GameDB.MONTHNOW, GameDB.DATENOW);
    if (newDay) {
        GameDB.setDate(today);
        GameDB.VIDEOPLAYED_DAILY = 0;
        GameDB.ALREADYSHARE_FB_TWITTER = false;
    }
    GameDB.gotDailyLogin = newDay;
    GameDB.DAILYLOGIN_SHOWN = !newDay;
    saveToLocalcache();
}

void TitleScene::drawDailyLogin() {
    const display::AssetManager& assets = Game::assets_dailylogin;
    bg_dailylogin = addImage(assets, UI_BG_DAILYLOGIN);
    bg_dailylogin->stretchTo({GameDB.GAMEWIDTH, GameDB.GAMEHEIGHT});

    dailylogin_idle = addClip(assets, UI_DAILYLOGIN_IDLE, kClipRate, kChest);
    dailylogin_animation = addClip(assets, UI_DAILYLOGIN_ANIMATION, kClipRate, kOpeningChest);
    dailylogin_animation->loop = false;

    dailylogin_bg = addClip(assets, UI_DAILYLOGIN_BG, kClipRate);
    dailylogin_bg->setScale(kFlashScale);
    dailylogin_bg->loop = false;
    dailylogin_bg->touchable = false;

    for (std::size_t i = 0; i < kRewards.size(); ++i) {
        dailylogin_reward[i] = addClip(assets, kRewards[i].clip, kClipRate, kChest);
        // A tap over the reward has to reach the background, the target that onTouch needs for
        // closing.
        dailylogin_reward[i]->touchable = false;
    }
    for (display::DisplayObject* piece : dailyLoginPieces()) piece->visible = false;
}

// Listed from back to front: showDailyLogin raises them in this order, which leaves the rewards on
// top.
std::array<display::DisplayObject*, 7> TitleScene::dailyLoginPieces() const {
    return {bg_dailylogin,        dailylogin_idle,      dailylogin_animation, dailylogin_bg,
            dailylogin_reward[0], dailylogin_reward[1], dailylogin_reward[2]};
}

void TitleScene::showDailyLogin() {
    if (GameDB.DAILYLOGIN_SHOWN) return;
    bg_dailylogin->visible = true;
    dailylogin_idle->visible = true;
    dailylogin_animation->visible = false;
    for (display::DisplayObject* piece : dailyLoginPieces()) arrange_BringToFront(piece);
    GameDB.gotDailyLogin = false;
}

void TitleScene::onTouch(const display::TouchEvent& touch) {
    if (!bg_dailylogin || touch.phase != display::TouchPhase::Began) return;
    // This reads through the reward pointers, so it must follow the null check above.
    const bool rewarded = std::ranges::any_of(dailylogin_reward, &display::Clip::visible);
    if (touch.target == dailylogin_idle) {
        playDailyLoginAnimation();
        playEffect(SFX_CLICK);
    } else if (touch.target == bg_dailylogin && rewarded) {
        playEffect(SFX_CLICK);
        hideDailyLogin();
    }
}

void TitleScene::playDailyLoginAnimation() {
    dailylogin_idle->visible = false;
    replay(*dailylogin_bg);
    replay(*dailylogin_animation);
}

void TitleScene::animateDailyLogin() {
    // Hiding the flash below makes the next frame return here, so one opening pays once.
    if (!dailylogin_bg || !dailylogin_bg->visible || !inLastFrames(*dailylogin_bg, 1)) return;
    dailylogin_bg->visible = false;
    dailylogin_animation->visible = false;
    randomizeDailyLoginReward();
}

void TitleScene::randomizeDailyLoginReward() {
    // A draw of 4 exceeds 3 but not 5, so it stops at the second tier and pays 7500.
    const int draw = roll(kRewards.back().highestRoll);
    std::size_t tier = 0;
    while (draw > kRewards[tier].highestRoll) ++tier;

    showAndPlay(*dailylogin_reward[tier]);
    GameDB.addChips(kRewards[tier].chips);
    playEffect(SFX_COIN);
    saveToLocalcache();
}

void TitleScene::hideDailyLogin() {
    if (GameDB.DAILYLOGIN_SHOWN) return;
    GameDB.DAILYLOGIN_SHOWN = true;
    for (display::DisplayObject* piece : dailyLoginPieces()) piece->visible = false;
    revealBanner();
}

} // namespace game
