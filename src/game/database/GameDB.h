#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <optional>

#include "game/database/EscapeTuning.h"
#include "game/database/Ids.h"
#include "game/database/Progression.h"
#include "platform/Calendar.h"

namespace game {

class SoundManager;

/// A stored counter may stand anywhere in the range of an int, so sums stop at its ends.
constexpr int saturatingAdd(int counter, long long amount) {
    using IntLimits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<long long>(counter + amount, IntLimits::min(), IntLimits::max()));
}

/// What the save record holds. The initial values are those of a new game, but for the date.
struct SavedProgress {
    /// The last day on which a daily reward became due. January is month 0.
    int DATENOW = 0;
    int MONTHNOW = 0;
    int YEARNOW = 0;
    int VIDEOPLAYED_DAILY = 0;
    bool ALREADYSHARE_FB_TWITTER = false;

    int TOTALCOIN = 0;
    int BONUSCOIN_LEVEL = 0;
    int BONUSCOIN_EXPCURRENT = 0;

    /// The costume that the next escape uses; its hero is the chosen one.
    Costume HERO_ACTIVE = Costume::Zu_Default;
    EnumArray<HeroId, int> HERO_LEVEL{};
    /// The default costumes need no flag: ask owns().
    EnumArray<Costume, bool> HERO_UNLOCKED{};
    EnumArray<PowerUp, int> POWERUP_LEVEL{};
    EnumArray<StageId, bool> STAGE_LOCKED{{false, true, true, true, true}};
    bool GAMECOMPLETED = false;

    int ESCAPECOUNT = 0;
    /// The highest balance seen right after the bonus of an escape.
    int CHIPCOUNT = 0;
    int KILLCOUNT = 0;
    int DEATHFROMTRAP = 0;
    int TOTALMISSIONACCOMPLISHED = 0;

    bool FIRSTTIMEPLAY = true;
    bool FIRSTTIMEPLAY_TUTORIAL_FINISHED = false;
    bool FIRSTTIMEPLAY_TUTORIAL_MENU_FINISHED = false;

    void setDate(platform::Date date) {
        DATENOW = date.day;
        MONTHNOW = date.month;
        YEARNOW = date.year;
    }

    bool operator==(const SavedProgress&) const = default;
};

struct MissionSlot {
    /// Empty until the menu has drawn the first missions.
    std::optional<MissionType> TYPE{};
    int PROGRESS = 0;
    int PROGRESS_REQUIREMENT = 100;
    bool CLEAR = false;
};

/// Everything that the scenes share. Readers poll; no write is announced.
struct GameRecord : SavedProgress, Progression, EscapeTuning {
    // These last until the program ends.

    /// The hero loses no health.
    bool GODMODE = BRAKKO_GODMODE;
    /// The first play runs the tutorials of the level and the menu.
    bool TUTORIAL_MODE = BRAKKO_TUTORIAL_MODE;
    bool MOVELOCKED = false;
    bool SHOTLOCKED = false;
    bool TUTORIAL_SPAWNACTOR_LOCKED = false;
    bool PLAYINTRODONE = false;
    /// 1 or 2: which size of the stage pictures is loaded.
    int SCALEFACTOR = 0;

    /// Both are null until the sounds have loaded.
    std::shared_ptr<SoundManager> bgmManager{};
    std::shared_ptr<SoundManager> sfxManager{};
    static constexpr double GAMEVOLUMEBGMMAX = 1;
    static constexpr double GAMEVOLUMESFXMAX = 1;
    double GAMEVOLUMEBGM = GAMEVOLUMEBGMMAX;
    double GAMEVOLUMESFX = GAMEVOLUMESFXMAX;

    /// A daily reward is due and has not been offered yet.
    bool gotDailyLogin = false;
    /// No daily-login panel is pending: none was due, or it has been closed.
    bool DAILYLOGIN_SHOWN = false;
    /// The menu has already tested its video or share offer during this visit.
    bool SUSPICIOUSPERSON_SPAWN = false;

    /// The costume that each hero wears, and the one highlighted for it on the customize page.
    EnumArray<HeroId, Costume> HERO_EQUIPPED{{Costume::Zu_Default, Costume::Vo_Default, Costume::Ka_Default}};
    EnumArray<HeroId, Costume> HERO_SELECT_COSTUME = HERO_EQUIPPED;

    StageId STAGE_ACTIVE = StageId::Stage_1;
    /// The last exit has been passed in a completed game: only high risk and the richest coins from now on.
    bool STAGE_5_CLEARED = false;
    /// In percent, for each of a pattern's three trap slots.
    std::array<double, 3> TRAPCHANCE{80, 50, 30};
    CoinLevel COIN_LEVEL = CoinLevel::Coin_Level_1;
    int SPAWNCATARMY_LEVEL = 1;
    /// The results of an escape wait for the menu.
    bool BACKFROMSTAGE = false;

    // These are set when an escape starts, and carried from stage to stage.

    EnumArray<Risk, MissionSlot> MISSION{};
    int HERO_TOTALHP = 0;
    int HERO_TOTALPOWER = 0;
    double COOLDOWN_ACTION1_BONUS = 0;
    double POWERUP_TOTALTIME = 0;
    /// In thousandths: the chance that a shot knocks an actor out at once.
    int DEADLYBULLET_TOTALCHANCE = DEADLYBULLET_BASECHANCE;
    int REVIVECOST = 0;
    int REVIVETIMES = 0;
    int CURRENTCOININSTAGE = 0;
    double CURRENTSCORE = 0;
    /// The metres run before the current stage.
    double TOTALDISTANCESTAGE = 0;
    /// The knock-outs of the whole escape.
    int KILLCOUNTCURRENTSTAGE = 0;
    int ACTOR_UPGRADEHP = 0;
    int ACTOR_UPGRADEPOWER = 0;

    // These last for one stage.

    double CURRENTDISTANCESTAGE = 0;
    int ACTOR_UPGRADEHP_TEMPORARILY = 0;
    int ACTOR_UPGRADEPOWER_TEMPORARILY = 0;
    /// 2 while the news doubles the value of chips.
    double CHIPVALUEMULT_TEMPORARILY = 0;
    bool GLOBALBUFF_INEFFECT = false;
    bool PATROLBOTACTIVATED = false;
    bool heroAlive = false;
    /// 1 is the upper line and 3 the floor.
    int heroCurrentLine = 0;
    double GAMEOVER_HERO_POSITION_Y = 0;

    HeroId activeHero() const { return heroOf(HERO_ACTIVE); }
    int activeHeroLevel() const { return HERO_LEVEL[activeHero()]; }
    bool owns(Costume costume) const { return isDefault(costume) || HERO_UNLOCKED[costume]; }

    /// Where the lifetime counter stands that unlocks the power-up.
    int unlockProgress(PowerUp type) const;
    bool requirementMet(PowerUp type) const { return unlockProgress(type) >= POWERUP[type].REQUIREMENT; }

    void addChips(long long chips) { TOTALCOIN = saturatingAdd(TOTALCOIN, chips); }
    /// Counts towards the slot whose mission is of this kind, if there is one.
    void addMissionProgress(MissionKind kind, int amount = 1);
    /// Raises CLEAR of each slot that has reached its requirement.
    void markClearedMissions();

    // A result of 0 means that there is nothing left to pay or to gain.

    int getBonusCoinExpRequired() const;
    int getUpgradeHeartStatusValue() const;
    int getUpgradePowerStatusValue() const;
    int getTotalHeartStatusValue() const;
    int getTotalPowerStatusValue() const;
    int getLowestHeroCost() const;
    int getHeroCost() const;
    int getLowestCostumeCost() const;
    /// The price of the active hero's highlighted costume, bought or not.
    int getCostumeCost() const;
    int getLowestPowerUpCost() const;
    /// The price of the next level, whether or not the power-up is unlocked.
    int getPowerUpCost(PowerUp type) const;
};

inline constinit GameRecord GameDB;

} // namespace game
