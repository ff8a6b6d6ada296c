/*
 * Builds, resets and fills the details of each power-up: its picture, level, effect, cost and
 * unlock condition. Every power-up has its own set, drawn once with placeholder words, and the
 * page fades between these sets instead of rewriting a single one. writePowerUpDetail fills in the
 * values for a selection or a level-up, while refreshPowerUpRequirement deals only with the
 * selected power-up and its unlock lines. The wording comes from a table indexed by PowerUp.
 */
#include <string>

#include <fmt/core.h>

#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/scenes/menu/Builder.h"

namespace game {
namespace {

using namespace menu;
namespace place = layout::powerup;

// `effect` is a format pattern whose one {} takes the computed value; `nextLevel` is shown as it
// stands.
struct Description {
    std::string_view effect;
    std::string_view nextLevel = "Duration + 1 s";
};

// levelledUp copies selected unless the table gives it a value, so most entries word both cases
// alike. The copy relies on selected being declared first, since members are initialised in order.
struct PowerUpTexts {
    std::string_view title;
    double titleSize;
    Description selected;
    /// Three power-ups are worded a little differently right after a level has been bought.
    Description levelledUp = selected;
};

// The entries must stay in the order of PowerUp, because the array is indexed by it. Those with a
// second description use it after a level-up.
constexpr EnumArray<PowerUp, PowerUpTexts> kPowerUpTexts{{
    {"SHIELD", 50, {"Invulnerable for {} s"}},
    {"fury", 50, {"Faster rate of fire for {} s"}},
    {"magnet", 50, {"Pull nearby chips for {} s"}},
    {"POWERSUIT",
     34,
     {"Become indestructible machine for {} s"},
     {"Become indestructible machine for {} s", "Duration  + 1 s"}},
    {"CALL ALLY", 34, {"Call an ally to help for {} s"}, {"Call ally to help for {} s"}},
    {"POLYMORPH",
     34,
     {"Transform nearby enemies into chips for {} s"},
     {"Transform nearby enemies to chips for {} s"}},
    {"SCORE BOOSTER", 30, {"Higher score gained for {} s"}},
    {"DEADLY BULLET", 30, {"Instant KO for each hit chance {}%", "Chance +1.5%"}},
}};

std::string unlockCondition(const PowerUpFacts& facts) {
    switch (facts.COUNTER) {
        case UnlockCounter::Escapes: return fmt::format("Brakko {} times to unlock", facts.REQUIREMENT);
        case UnlockCounter::Chips: return fmt::format("Reach {} chips to unlock", facts.REQUIREMENT);
        case UnlockCounter::Kills:
            return fmt::format("Knockout/destroy {} guards/scienstists to unlock", facts.REQUIREMENT);
    }
    // Reached only for a counter outside the enumeration.
    return {};
}

} // namespace

void MenuScene::drawPowerUpDetail(PowerUp type) {
    const Builder build(*this, place::kOrigin, Builder::kTransparent);
    const PowerUpTexts& texts = kPowerUpTexts[type];
    const TextSpot& gain = type == PowerUp::DeadlyBullet ? place::kNextLevelChance : place::kNextLevelDesc;
    // The level, effect, cost and unlock texts are placeholders that writePowerUpDetail and
    // refreshPowerUpRequirement overwrite. The title and the two captions keep the words given
    // here.
    powerup.detail[type] = {.image = build.picture(NameListDB::menuPowerUpButton(type), place::kImage),
                            .title = build.text(place::kTitle.sized(texts.titleSize), texts.title),
                            .level = build.text(place::kLevel, "LV MAX"),
                            .desc = build.text(place::kDesc, "Invulnerable for 10s"),
                            .nextlevel = build.text(place::kNextLevel, "Next Level"),
                            .nextlevel_desc = build.text(gain, "Duration + 1 s"),
                            .upgradecost = build.text(place::kUpgradeCost, "Upgrade cost"),
                            .upgradecost_number = build.text(place::kUpgradeCostNumber, "10000"),
                            .unlock = build.text(place::kUnlock, "Brakko 200 times to unlock"),
                            .unlock_progress = build.text(place::kUnlockProgress, "Progress : 199 / 200")};
}

// Undoes what drift has done to a set. Without it, the shifts and alpha steps of earlier changes
// would add up, and the next fade would start from the wrong place.
void MenuScene::resetPowerUpDetail(PowerUp type) {
    const auto reset = [origin = powerup.origin()](DisplayObject* child, Point offset) {
        child->alpha = 0;
        child->setPosition(origin + offset);
    };
    const PowerUpDetail& detail = powerup.detail[type];
    reset(detail.image, place::kImage);
    reset(detail.title, place::kTitle.at);
    reset(detail.level, place::kLevel.at);
    reset(detail.desc, place::kDesc.at);
    reset(detail.nextlevel, place::kNextLevel.at);
    reset(detail.nextlevel_desc, place::kNextLevelDesc.at);
    reset(detail.upgradecost, place::kUpgradeCost.at);
    reset(detail.upgradecost_number, place::kUpgradeCostNumber.at);
    reset(detail.unlock, place::kUnlock.at);
    reset(detail.unlock_progress, place::kUnlockProgress.at);
}

void MenuScene::writePowerUpDetail(PowerUp type, Wording wording) {
    const PowerUpTexts& texts = kPowerUpTexts[type];
    const Description& words = wording == Wording::LevelUp ? texts.levelledUp : texts.selected;
    const int level = GameDB.POWERUP_LEVEL[type];
    // Level 1 gives the base value alone. With a base of 5 and a step of 1, level 3 gives 5 + 2 *
    // 1 = 7.
    const double value = GameDB.POWERUP[type].BASEVALUE + (level - 1) * GameDB.POWERUP[type].MULTVALUE;
    const bool max = level >= kMaxLevel;

    const PowerUpDetail& detail = powerup.detail[type];
    detail.level->setText(max ? "Lv Max" : fmt::format("Lv {}", level));
    // The pattern is chosen at run time, so fmt::runtime is needed and the compiler cannot check
    // it. A pattern in the table that does not fit a single number would throw here.
    detail.desc->setText(fmt::format(fmt::runtime(words.effect), value));
    detail.nextlevel_desc->setText(max ? "Max level!" : words.nextLevel);
    // The cost is looked up only below the top level, where there is still a level to buy.
    detail.upgradecost_number->setText(max ? "---" : std::to_string(GameDB.getPowerUpCost(type)));
}

void MenuScene::refreshPowerUpRequirement() {
    // Before the first selection there is no set to update.
    if (!menu_powerup_active_powerup) return;
    const PowerUp type = *menu_powerup_active_powerup;
    const PowerUpDetail& detail = powerup.detail[type];
    if (unlocked(type)) {
        hide(detail.unlock, detail.unlock_progress);
        return;
    }
    const PowerUpFacts& facts = GameDB.POWERUP[type];
    // A locked power-up must not offer the upgrade. Callers that also run CheckCanUpgradePowerUp
    // do so first, so that this hiding has the last word.
    hide(powerup.btn_upgrade_on);
    detail.unlock->setText(unlockCondition(facts));
    // Progress is read anew at each call, so the line is current whenever the page is refreshed.
    detail.unlock_progress->setText(
        fmt::format("Progress : {}/{}", GameDB.unlockProgress(type), facts.REQUIREMENT));
    show(detail.unlock, detail.unlock_progress);
}

} // namespace game
