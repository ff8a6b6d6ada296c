/*
 * Passes the game's sound requests on to GameDB's music and effects managers, after checking that
 * they exist. The music manager decides for both when it comes to muting: its presence allows it,
 * and its state tells whether there is anything to undo.
 */
#include "game/ext/Sounds.h"

#include "game/database/GameDB.h"
#include "game/ext/SoundManager.h"

namespace game {
namespace {

constexpr int kMusicRepetitions = 10000;

// The caller must have checked bgmManager; sfxManager may still be null.
void setMuted(bool mute) {
    GameDB.bgmManager->muteAll(mute);
    if (GameDB.sfxManager) GameDB.sfxManager->muteAll(mute);
}

} // namespace

void playEffect(std::string_view id) {
    if (GameDB.sfxManager) GameDB.sfxManager->playSound(id, GameDB.GAMEVOLUMESFX);
}

bool musicIsPlaying(std::string_view id) {
    return GameDB.bgmManager && GameDB.bgmManager->soundIsPlaying(id);
}

void playMusic(std::string_view id) {
    if (!GameDB.bgmManager || musicIsPlaying(id)) return;
    // The manager lets different ids play side by side, so the old track would otherwise go on
    // under the new one.
    GameDB.bgmManager->stopAllSounds();
    GameDB.bgmManager->playSound(id, GameDB.GAMEVOLUMEBGM, kMusicRepetitions);
}

void applyVolumes() {
    if (GameDB.bgmManager) GameDB.bgmManager->setGlobalVolume(GameDB.GAMEVOLUMEBGM);
    if (GameDB.sfxManager) GameDB.sfxManager->setGlobalVolume(GameDB.GAMEVOLUMESFX);
}

void muteSound() {
    if (GameDB.bgmManager) setMuted(true);
}

void unmuteSound() {
    if (GameDB.bgmManager && GameDB.bgmManager->isMuted()) setMuted(false);
}

} // namespace game
