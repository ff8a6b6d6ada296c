#include <algorithm>

#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/ext/Online.h"
#include "game/ext/Sounds.h"
#include "game/scenes/menu/Builder.h"

namespace game {
namespace {

using namespace menu;

constexpr int kUnlockEndFrame = 39;
constexpr int kLevelUpEndFrame = 29;
constexpr double kFadeStep = 0.1;
constexpr int kPowerUpLevelForAchievement = 5;

/// The new values fade in under the last frames of a level-up.
bool revealing(const Clip& levelUp) {
    return within(levelUp.currentFrame(), 18, kLevelUpEndFrame - 1);
}

void CheckPowerUpLevel() {
    if (std::ranges::min(GameDB.POWERUP_LEVEL) >= kPowerUpLevelForAchievement) {
        unlockAchievement(Achievement::AllPowerUpsLevel5);
    }
}

} // namespace

void MenuScene::drawEffectClips() {
    using namespace NameListDB;
    const Builder build(*this);
    effects.menu_powerup_levelup =
        build.from(layout::powerup::kOrigin).oneShot(UI_MENU_LEVELUP, layout::powerup::kLevelUpEffect);
    effects.menu_character_levelup =
        build.from(layout::character::kOrigin).oneShot(UI_MENU_LEVELUP, layout::character::kLevelUpEffect);
    effects.menu_character_levelup->touchable = false;
    effects.menu_costume_unlocked = build.from(layout::customize::kOrigin)
                                        .oneShot(UI_MENU_COSTUMEUNLOCKED, layout::customize::kUnlockEffect);
}

void MenuScene::startEffect(Clip* clip, int firstFrame, std::string_view sound) {
    present(listOf(clip));
    clip->setCurrentFrame(firstFrame);
    clip->play();
    playEffect(sound);
}

void MenuScene::animateLevelUp() {
    if (costumeunlocked) animateCostumeUnlock();
    if (characterlevelup) animateHeroLevelUp();
    if (poweruplevelup) animatePowerUpLevelUp();
}

void MenuScene::animateCostumeUnlock() {
    if (effects.menu_costume_unlocked->currentFrame() < kUnlockEndFrame) return;
    costumeunlocked = false;
    hide(effects.menu_costume_unlocked);
    refreshActiveMenuCustomize();
}

void MenuScene::animateHeroLevelUp() {
    Clip* clip = effects.menu_character_levelup;
    if (revealing(*clip)) character.textfield_level->alpha += kFadeStep;
    if (clip->currentFrame() < kLevelUpEndFrame) return;
    characterlevelup = false;
    hide(clip);
    InitializeActiveMenuCharacter();
}

void MenuScene::animatePowerUpLevelUp() {
    Clip* clip = effects.menu_powerup_levelup;
    if (revealing(*clip)) fadeInPowerUpLevel(*menu_powerup_active_powerup);
    if (clip->currentFrame() < kLevelUpEndFrame) return;
    poweruplevelup = false;
    hide(clip);
    CheckCanUpgradePowerUp();
    refreshPowerUpRequirement();
    CheckPowerUpLevel();
}

void MenuScene::fadeInPowerUpLevel(PowerUp type) {
    const int level = GameDB.POWERUP_LEVEL[type];
    const Badge& cell = powerup.cell[type];
    cell.showLevel(level);
    fade(listOf(cell.level, cell.empty, powerup.detail[type].values()), kFadeStep);
    if (level >= kMaxLevel) {
        show(cell.max);
        cell.max->alpha += kFadeStep;
    }
}

} // namespace game
