/*
 * Plays the results of an escape on the home page's mission rows, pays the chips and brings in new
 * missions. setChangeMission arms the sequence, and animateChangeMission counts its frames: each
 * slot is stamped in turn, the rows fade out, new missions and the bonus are set, and the rows
 * fade in again. The bonus starts two follow-ups with counters of their own, the notice and the
 * experience that fills the coin bar. drawStamps has to run before any of this.
 */
#include <algorithm>

#include <fmt/core.h>

#include "game/Game.h"
#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/ext/Online.h"
#include "game/ext/Sounds.h"
#include "game/scenes/menu/Builder.h"
#include "game/scenes/menu/Missions.h"

namespace game {
namespace {

using namespace menu;
using namespace NameListDB;

// The timeline of the results, in frames from their start.
constexpr EnumArray<Risk, int> kStampAt{{10, 30, 50}};
constexpr FrameSpan kFadeOut{90, 99};
// Lies between the fade-out and the first fade-in, so that the texts are replaced between the two.
constexpr int kNewMissionsAt = 101;
constexpr EnumArray<Risk, FrameSpan> kFadeIn{{{120, 139}, {140, 159}, {160, 179}}};
constexpr int kEndAt = 180;

/// Counted from the payment of the bonus.
constexpr FrameSpan kNoticeFade{150, 170};
constexpr double kNoticeFadeStep = 0.05;

constexpr int kFramesPerExperiencePoint = 2;
constexpr int kMissionsForAchievement = 10;

const Stamp& earnedStamp(const Stamps& stamps, Risk slot) {
    return GameDB.MISSION[slot].CLEAR ? stamps.clear : stamps.failed;
}

} // namespace

void MenuScene::drawStamps() {
    const Builder build(*this, layout::home::kOrigin, Builder::kTransparent);
    const auto drawStamp = [&build](Name still, Name animation, Point at) {
        const Stamp stamp{build.picture(still, at), build.oneShot(animation, at)};
        hide(stamp.idle);
        // Even at alpha 0 the clip would take the touches meant for what lies under it.
        stamp.animation->touchable = false;
        return stamp;
    };
    for (const Risk slot : kAll<Risk>) {
        const Point at = layout::home::kStamps[indexOf(slot)];
        stamps[slot] = {.clear = drawStamp(UI_MENU_CLEAR_IDLE, UI_MENU_CLEAR_ANIMATION, at),
                        .failed = drawStamp(UI_MENU_FAILED_IDLE, UI_MENU_FAILED_ANIMATION, at)};
    }
}

void MenuScene::setChangeMission() {
    GameDB.BACKFROMSTAGE = false;
    changingmission = true;
    countertime_changemission = 0;
    for (const Stamps& slot : stamps) {
        for (const Stamp& stamp : {slot.clear, slot.failed}) {
            hide(stamp.idle, stamp.animation);
            setAlpha(listOf(stamp.idle, stamp.animation), 0);
            // Back on its first frame, where it waits for its slot's turn.
            stamp.animation->stop();
        }
    }
    for (const Risk slot : kAll<Risk>) {
        const Stamp& stamp = earnedStamp(stamps[slot], slot);
        raiseAll(stamp.animation, stamp.idle);
        // Visible at alpha 0 marks a stamp that is still waiting, which is how animateStamp knows
        // that it has to start the clip.
        show(stamp.animation);
        if (GameDB.MISSION[slot].CLEAR) {
            GameDB.TOTALMISSIONACCOMPLISHED = saturatingAdd(GameDB.TOTALMISSIONACCOMPLISHED, 1);
        }
    }
    if (GameDB.TOTALMISSIONACCOMPLISHED >= kMissionsForAchievement) {
        unlockAchievement(Achievement::TenMissions);
    }
}

void MenuScene::animateChangeMission() {
    if (!changingmission) return;
    const int count = ++countertime_changemission;

    for (const Risk slot : kAll<Risk>) {
        if (count >= kStampAt[slot]) animateStamp(slot);
        fadeMissionRow(slot, count);
    }
    // An exact match, because this must happen once in a sequence. The stamps above are stepped on
    // every later frame instead and stop by themselves when their clip is hidden.
    if (count == kNewMissionsAt) {
        setNewMission();
        setBonusChip();
    }
    if (count >= kEndAt) finishChangeMission();
}

// The clip's own state tells how far the stamp is: visible at alpha 0 it waits, visible at alpha 1
// it plays, and hidden it is done or was not earned.
void MenuScene::animateStamp(Risk slot) {
    const auto [still, clip] = earnedStamp(stamps[slot], slot);
    if (!clip->visible) return;
    if (clip->alpha == 0) {
        clip->alpha = 1;
        clip->play();
    }
    // Frames count from 0, so a clip of 12 frames is finished on frame 11.
    if (clip->currentFrame() < clip->numFrames() - 1) return;

    // This also keeps the reward from being paid twice, since later calls return at the visibility
    // check.
    hide(clip);
    show(still);
    still->alpha = 1;
    if (!GameDB.MISSION[slot].CLEAR) return;
    GameDB.addChips(GameDB.MISSION_CHIP[slot]);
    playEffect(SFX_COIN);
    refreshTotalCoin();
    saveToLocalcache();
}

void MenuScene::fadeMissionRow(Risk slot, int count) {
    const auto texts = home.mission[slot].children();
    if (kFadeOut.contains(count)) {
        fade(listOf(stamps[slot].clear.idle, stamps[slot].failed.idle, texts), -kFadeOut.fadeStep());
    }
    if (kFadeIn[slot].contains(count)) fade(texts, kFadeIn[slot].fadeStep());
}

void MenuScene::finishChangeMission() {
    // Initialize holds the tutorial back while the results run, so an unfinished one starts here.
    changingmission = false;
    if (GameDB.TUTORIAL_MODE && !GameDB.FIRSTTIMEPLAY_TUTORIAL_MENU_FINISHED) {
        GameDB.FIRSTTIMEPLAY = false;
        showTutorialSequence(TutorialStep::Home1);
        saveToLocalcache();
    }
}

void MenuScene::setBonusChip() {
    const long long bonus = bonusChips();
    frame.textfield_bonuscoin->setText(fmt::format("YOU RECEIVED {} CHIPS", bonus));
    frame.textfield_bonuscoin->alpha = 1;
    show(frame.textfield_bonuscoin);
    countertime_textfield_bonuscoin = 0;

    playEffect(SFX_COIN);
    // Paid before the record is updated, so that the bonus counts towards it. A balance of 1050
    // lifts a record of 1000 to 1050, while a lower balance leaves it alone.
    GameDB.addChips(bonus);
    // The new record can unlock the magnet, so it comes before the tabs' marks.
    GameDB.CHIPCOUNT = std::max(GameDB.CHIPCOUNT, GameDB.TOTALCOIN);
    refreshTotalCoin();
    coinxp = missionExperience();
    saveToLocalcache();
}

// The notice's visibility serves as the running flag. From frame 150 on, twenty steps of 0.05 take
// its alpha from 1 to about 0, and frame 170 hides it and resets the counter.
void MenuScene::animateBonusCoin() {
    TextField* notice = frame.textfield_bonuscoin;
    if (!notice->visible) return;
    const int count = ++countertime_textfield_bonuscoin;
    if (kNoticeFade.contains(count)) notice->alpha -= kNoticeFadeStep;
    if (count < kNoticeFade.last) return;
    countertime_textfield_bonuscoin = 0;
    hide(notice);
}

void MenuScene::animateCoinBar() {
    // The counter moves only while experience is left. One point is added on every second frame,
    // so 15 points take 30 frames.
    if (coinxp <= 0 || ++countertime_coinxp < kFramesPerExperiencePoint) return;
    countertime_coinxp = 0;
    --coinxp;
    addMultiplierPoint();
    refreshCoinBar();
    saveToLocalcache();
}

} // namespace game
