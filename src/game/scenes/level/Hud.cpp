/*
 * Shows chips, score and metres, and rolls pending amounts into them. Other code adds to the
 * pending fields, and the animate methods move a part across, cap gains and rewrite the text. The
 * constructor reads the totals from GameDB and storeEscapeValues writes them back, which carries
 * them from stage to stage.
 */
#include "game/scenes/level/Hud.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/ext/Sounds.h"
#include "game/objects/LevelAssets.h"
#include "game/scenes/level/Cadence.h"
#include "game/scenes/level/TextStyles.h"

namespace game {
namespace {

constexpr int kMaxCoin = 999'999;
constexpr int kMaxScore = 9'999'999;
constexpr int kMaxMeter = 999'999;

struct FramePiece {
    std::string_view name;
    display::Point at;
};

constexpr FramePiece kFrame[] = {
    {NameListDB::UI_BOTTOMLEFT, {0, 264}},  {NameListDB::UI_BOTTOMRIGHT, {300, 264}},
    {NameListDB::UI_UPPERLEFT1, {0, 0}},    {NameListDB::UI_UPPERLEFT2, {0, 21}},
    {NameListDB::UI_UPPERRIGHT1, {340, 0}}, {NameListDB::UI_UPPERRIGHT2, {366, 23}},
};

/// The largest of `steps` that leaves something pending, or else 1.
int stepFor(int pending, std::initializer_list<int> steps) {
    // The steps must run from largest to smallest, as the first that fits wins. With {5, 3}, 9
    // pending chips go in as 5, 3 and 1.
    for (const int step : steps) {
        if (pending > step) return step;
    }
    return 1;
}

/// The tutorial's run does not count, so its numbers are not shown.
std::string unlessInTutorial(int value) {
    return GameDB.FIRSTTIMEPLAY_TUTORIAL_FINISHED ? std::to_string(value) : std::string();
}

} // namespace

Hud::Hud()
    : coin_current(GameDB.CURRENTCOININSTAGE),
      score_current(static_cast<int>(GameDB.CURRENTSCORE)),
      meter_current(static_cast<int>(GameDB.TOTALDISTANCESTAGE)) {
    for (const FramePiece& piece : kFrame) addImage(assets_level_ui, piece.name, piece.at);

    constexpr auto kRight = display::HAlign::Right;
    textfield_coin_current = addText({60, 40}, "", overlayStyle(10, kRight), {14, 10});
    textfield_score_current = addText({80, 35}, "", overlayStyle(16, kRight), {363, -6});
    textfield_meter_current = addText({60, 40}, "", overlayStyle(10, kRight), {371, 11});
    refreshCoin();
    refreshScore();
    refreshMeter();
}

void Hud::animateCoin() {
    // The pending test comes first, so the frame counter stands still while nothing is waiting.
    // Gains and losses have separate counters and can roll at the same time.
    if (coin_gained > 0 && everyNthFrame(countertime_coin_gained, 2)) {
        countCoinsIn(stepFor(coin_gained, {5, 3}));
    }
    if (coin_lost > 0 && everyNthFrame(countertime_coin_lost, 2)) {
        countCoinsOut(stepFor(coin_lost, {1000, 100, 10}));
    }
}

void Hud::countCoinsIn(int chips) {
    // The pending amount and the mission progress take the full number even where the cap holds
    // the shown total back.
    coin_gained -= chips;
    coin_current = std::min(coin_current + chips, kMaxCoin);
    GameDB.addMissionProgress(MissionKind::CollectChips, chips);
    refreshCoin();
}

// A price of 1250 goes out as one step of 1000, two of 100, four of 10 and ten of 1, each with its
// sound.
void Hud::countCoinsOut(int chips) {
    coin_lost -= chips;
    coin_current -= chips;
    playEffect(NameListDB::SFX_COIN);
    refreshCoin();
}

void Hud::animateScore() {
    if (score_gained <= 0 || !everyNthFrame(countertime_score_gained, 2)) return;
    // At one point every second frame, 100 points need 200 frames.
    --score_gained;
    score_current = std::min(score_current + 1, kMaxScore);
    refreshScore();
}

void Hud::animateMeter() {
    if (meter_gained <= 0) return;
    --meter_gained;
    meter_current = std::min(meter_current + 1, kMaxMeter);
    // Metres roll on every frame, and this distance grows with them, even once the shown number
    // has reached its cap.
    GameDB.CURRENTDISTANCESTAGE += 1;
    refreshMeter();
}

void Hud::storeEscapeValues() const {
    GameDB.CURRENTCOININSTAGE = std::min(coin_current + coin_gained, kMaxCoin);
    // Shown and pending score together can pass the cap, so the sum is limited again.
    GameDB.CURRENTSCORE = std::min(score_current + score_gained, kMaxScore);
    GameDB.TOTALDISTANCESTAGE = meter_current;
}

void Hud::refreshCoin() {
    textfield_coin_current->setText(std::to_string(coin_current));
}

void Hud::refreshScore() {
    textfield_score_current->setText(unlessInTutorial(score_current));
}

void Hud::refreshMeter() {
    textfield_meter_current->setText(unlessInTutorial(meter_current));
}

} // namespace game
