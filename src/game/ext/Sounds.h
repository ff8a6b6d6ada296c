#pragma once

#include <string_view>

/// The everyday uses of GameDB's two sound managers. Each does nothing until the sounds have loaded.
namespace game {

/// Plays an effect once, at GAMEVOLUMESFX.
void playEffect(std::string_view id);

bool musicIsPlaying(std::string_view id);

/// Unless this music is already playing: stops all music and starts it at GAMEVOLUMEBGM, repeating.
void playMusic(std::string_view id);

/// Gives GAMEVOLUMEBGM and GAMEVOLUMESFX to everything that is playing.
void applyVolumes();

void muteSound();
/// Leaves the volumes alone unless the music is muted.
void unmuteSound();

} // namespace game
