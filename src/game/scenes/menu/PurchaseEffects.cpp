/*
 * Plays the clips that follow a purchase and brings in the new values with them. Each start method
 * clears what the clip replaces, sets a flag and starts the clip from its first frame.
 * animateLevelUp then runs the method of each flag that is set, until the clip reaches its last
 * frame and the page is refreshed. Timing follows the clip's current frame, so there is no
 * separate countdown.
 */
#include <algorithm>

#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/ext/Online.h"
#include "game/ext/Sounds.h"
#include "game/scenes/menu/Builder.h"

namespace game {
namespace {

using namespace menu;
using namespace NameListDB;

// These are frames of the clips. A clip may be longer, and plays on unseen.
constexpr FrameSpan kUnlock{0, 39};
constexpr FrameSpan kLevelUp{1, 29};
/// The new values fade in under the last frames of a level-up.
constexpr FrameSpan kReveal{18, 28};

// Ten steps of 0.1 take a value from transparent to opaque, so the fade needs at least ten calls
// while the clip is within kReveal.
constexpr double kFadeStep = 0.1;
constexpr int kPowerUpLevelForAchievement = 5;

// The clips are reused, so each start rewinds to the first frame.
void startEffect(Clip* clip, int firstFrame, Name sound) {
    present(clip);
    clip->setCurrentFrame(firstFrame);
    clip->play();
    playEffect(sound);
}

void CheckPowerUpLevel() {
    // The lowest level decides: a single power-up at level 4 holds the achievement back.
    if (std::ranges::min(GameDB.POWERUP_LEVEL) >= kPowerUpLevelForAchievement) {
        unlockAchievement(Achievement::AllPowerUpsLevel5);
    }
}

} // namespace

void MenuScene::drawEffectClips() {
    const Builder build(*this);
    effects.menu_powerup_levelup =
        build.from(layout::powerup::kOrigin).oneShot(UI_MENU_LEVELUP, layout::powerup::kLevelUpEffect);
    effects.menu_character_levelup =
        build.from(layout::character::kOrigin).oneShot(UI_MENU_LEVELUP, layout::character::kLevelUpEffect);
    // Keeps the clip from taking touches meant for what lies beneath it.
    effects.menu_character_levelup->touchable = false;
    effects.menu_costume_unlocked = build.from(layout::customize::kOrigin)
                                        .oneShot(UI_MENU_COSTUMEUNLOCKED, layout::customize::kUnlockEffect);
}

void MenuScene::startCostumeUnlock() {
    hide(customize.menu_costume_locked);
    costumeunlocked = true;
    startEffect(effects.menu_costume_unlocked, kUnlock.first, SFX_BUYCOSTUME);
}

void MenuScene::startHeroLevelUp() {
    character.textfield_level->alpha = 0;
    characterlevelup = true;
    startEffect(effects.menu_character_levelup, kLevelUp.first, SFX_LEVELUP);
}

void MenuScene::startPowerUpLevelUp(PowerUp type) {
    const PowerUpDetail& detail = powerup.detail[type];
    // Alpha is set to 0 instead of hiding the parts, so that fadeInPowerUpLevel can raise it step
    // by step.
    setAlpha(listOf(powerup.cell[type].level, detail.values(), detail.unlock, detail.unlock_progress), 0);
    poweruplevelup = true;
    startEffect(effects.menu_powerup_levelup, kLevelUp.first, SFX_LEVELUP);
}

void MenuScene::animateLevelUp() {
    if (costumeunlocked) animateCostumeUnlock();
    if (characterlevelup) animateHeroLevelUp();
    if (poweruplevelup) animatePowerUpLevelUp();
}

void MenuScene::animateCostumeUnlock() {
    // Compared with `<`, so the effect still ends if the exact last frame is skipped.
    if (effects.menu_costume_unlocked->currentFrame() < kUnlock.last) return;
    costumeunlocked = false;
    hide(effects.menu_costume_unlocked);
    refreshActiveMenuCustomize();
}

void MenuScene::animateHeroLevelUp() {
    Clip* clip = effects.menu_character_levelup;
    if (kReveal.contains(clip->currentFrame())) character.textfield_level->alpha += kFadeStep;
    if (clip->currentFrame() < kLevelUp.last) return;
    characterlevelup = false;
    hide(clip);
    InitializeActiveMenuCharacter();
}

void MenuScene::animatePowerUpLevelUp() {
    Clip* clip = effects.menu_powerup_levelup;
    // Fades in the selected power-up, so the selection must still be the one that
    // startPowerUpLevelUp was given.
    if (kReveal.contains(clip->currentFrame())) fadeInPowerUpLevel(*menu_powerup_active_powerup);
    if (clip->currentFrame() < kLevelUp.last) return;
    poweruplevelup = false;
    hide(clip);
    CheckCanUpgradePowerUp();
    refreshPowerUpRequirement();
    CheckPowerUpLevel();
}

void MenuScene::fadeInPowerUpLevel(PowerUp type) {
    const int level = GameDB.POWERUP_LEVEL[type];
    const Badge& cell = powerup.cell[type];
    // The level comes from GameDB, so the purchase must be entered there before the reveal begins.
    cell.showLevel(level);
    fade(listOf(cell.level, cell.empty, powerup.detail[type].values()), kFadeStep);
    if (level >= kMaxLevel) {
        show(cell.max);
        cell.max->alpha += kFadeStep;
    }
}

} // namespace game
