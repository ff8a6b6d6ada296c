/*
 * Turns pickups, combo hits and passing time into chips and score by adding to the gained totals
 * of the hud, and switches music and map speed when combo time starts and ends.
 */
#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/ext/Sounds.h"
#include "game/scenes/level/LevelMusic.h"
#include "game/scenes/level/LevelScene.h"

namespace game {

void LevelScene::collectChips(int chips) {
    playEffect(NameListDB::SFX_COIN);
    const bool doubled = GameDB.GLOBALBUFF_INEFFECT && GameDB.CHIPVALUEMULT_TEMPORARILY == 2;
    hud->coin_gained += doubled ? 2 * chips : chips;
    // The score takes the plain amount: 5 doubled chips add 10 coins, but 5 points before the
    // booster.
    addBoostableScore(chips);
}

void LevelScene::addBoostableScore(int points) {
    hud->score_gained += points;
    if (hero->isScoreBooster()) hud->score_gained += static_cast<int>(points * GameDB.SCOREBOOSTER_MULT);
}

void LevelScene::animateBonusCoinKaRobber() {
    // The costume is checked first, so the counter stands still for the others.
    if (GameDB.HERO_ACTIVE != Costume::Ka_Robber || --countertime_bonuscoinkarobber > 0) return;
    countertime_bonuscoinkarobber = GameDB.TIME_KA_ROBBER;
    ++hud->coin_gained;
}

void LevelScene::addComboHit() {
    if (hero->isInPowerSuit || !combo->addHit()) return;
    crossFadeMusic(NameListDB::BGM_LEVEL, NameListDB::BGM_COMBOTIME);
    setMapSpeed(GameDB.MAPSPEEDCOMBOTIME);
    GameDB.addMissionProgress(MissionKind::FeverTimes);
}

void LevelScene::animateComboCounter() {
    if (!combo->animate()) return;
    setMapSpeed(GameDB.MAPSPEED);
    crossFadeMusic(NameListDB::BGM_COMBOTIME, NameListDB::BGM_LEVEL);
}

} // namespace game
