/*
 * Draws the missions and turns the results of an escape into chips and multiplier experience, with
 * all state kept in GameDB. Targets are looked up from the missions already drawn, so drawMissions
 * has to run before setMissionProgressRequirement. missionExperience only adds up a total; points
 * take effect one at a time through addMultiplierPoint.
 */
#include "game/scenes/menu/Missions.h"

#include <algorithm>
#include <cmath>

#include "game/database/GameDB.h"
#include "game/ext/Random.h"

namespace game {

void drawMissions() {
    EnumArray<MissionKind, bool> taken;
    for (const Risk slot : kAll<Risk>) {
        MissionKind kind{};
        // Rolls again until the kind is unused. This can end only if there are at least as many
        // kinds as slots.
        do {
            kind = fromNumber<MissionKind>(roll(kCount<MissionKind>));
        } while (taken[kind]);
        taken[kind] = true;
        GameDB.MISSION[slot].TYPE = MissionType{slot, kind};
    }
}

void setMissionProgressRequirement() {
    for (MissionSlot& mission : GameDB.MISSION) {
        if (mission.TYPE) mission.PROGRESS_REQUIREMENT = GameDB.missionFacts(*mission.TYPE).TARGET;
    }
}

long long bonusChips() {
    const double chips = GameDB.CURRENTCOININSTAGE;
    // The fraction is dropped before the score's share is added: 1000 chips at level 2 with a step
    // of 0.1 give 1200.
    const double multiplied =
        std::trunc(chips + chips * GameDB.BONUSCOIN_LEVEL * GameDB.BONUSCOIN_LEVEL_MULT);
    return static_cast<long long>(multiplied + GameDB.CURRENTSCORE * GameDB.BONUSCHIP_RATE);
}

int missionExperience() {
    int points = 0;
    for (const Risk slot : kAll<Risk>) {
        if (GameDB.MISSION[slot].CLEAR) points += GameDB.BONUSCOIN_MISSION[slot];
    }
    if (std::ranges::all_of(GameDB.MISSION, &MissionSlot::CLEAR)) points += GameDB.BONUSCOIN_MISSION_ALL;
    return points;
}

void addMultiplierPoint() {
    GameDB.BONUSCOIN_EXPCURRENT = saturatingAdd(GameDB.BONUSCOIN_EXPCURRENT, 1);
    if (GameDB.BONUSCOIN_EXPCURRENT >= GameDB.getBonusCoinExpRequired()) {
        GameDB.BONUSCOIN_EXPCURRENT = 0;
        ++GameDB.BONUSCOIN_LEVEL;
    }
    // At the top level the experience is pinned to the last requirement, so further points change
    // nothing.
    if (GameDB.BONUSCOIN_LEVEL >= kMaxLevel) {
        GameDB.BONUSCOIN_EXPCURRENT = GameDB.BONUSCOIN_EXPREQUIRED.back();
        GameDB.BONUSCOIN_LEVEL = kMaxLevel;
    }
}

int multiplierPercent() {
    return static_cast<int>(GameDB.BONUSCOIN_LEVEL * GameDB.BONUSCOIN_LEVEL_MULT * 100);
}

int multiplierBarFrame() {
    constexpr int kFull = 99;
    const double required = GameDB.getBonusCoinExpRequired();
    if (required == 0) return kFull;
    // Of 200 points, 1 gives frame 0 and 200 give frame 99. No points give -1, which the clamp
    // lifts to 0.
    const double frame = std::ceil(GameDB.BONUSCOIN_EXPCURRENT / required * 100) - 1;
    return static_cast<int>(std::clamp<double>(frame, 0, kFull));
}

} // namespace game
