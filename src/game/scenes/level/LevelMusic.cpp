#include "game/scenes/level/LevelMusic.h"

#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/ext/SoundManager.h"
#include "game/ext/Sounds.h"

namespace game {
namespace {

constexpr double kCrossFadeSeconds = 1;
constexpr double kFadeSeconds = 3;
constexpr int kRepetitions = 1000;

/// Returns whether the track plays now; there may be no channel for it.
bool startSilently(std::string_view id) {
    if (GameDB.bgmManager && !musicIsPlaying(id)) GameDB.bgmManager->playSound(id, 0, kRepetitions);
    return musicIsPlaying(id);
}

} // namespace

void continueMusic(std::string_view id) {
    // The cross-fade of a fever time that has only just begun would stop the track a moment from now.
    if (musicIsPlaying(NameListDB::BGM_COMBOTIME)) GameDB.bgmManager->stopAllSounds();

    if (musicIsPlaying(id)) {
        applyVolumes();
    } else {
        playMusic(id);
    }
}

void crossFadeMusic(std::string_view outgoing, std::string_view incoming) {
    if (!startSilently(incoming)) return;
    if (musicIsPlaying(outgoing)) {
        GameDB.bgmManager->crossFade(outgoing, incoming, kCrossFadeSeconds, GameDB.GAMEVOLUMEBGM,
                                     kRepetitions);
    } else {
        GameDB.bgmManager->tweenVolume(incoming, GameDB.GAMEVOLUMEBGM, kCrossFadeSeconds);
    }
}

void fadeMusicOut(std::string_view id) {
    if (musicIsPlaying(id)) GameDB.bgmManager->tweenVolume(id, 0, kFadeSeconds);
}

void fadeMusicIn(std::string_view id) {
    if (startSilently(id)) GameDB.bgmManager->tweenVolume(id, GameDB.GAMEVOLUMEBGM, kFadeSeconds);
}

} // namespace game
