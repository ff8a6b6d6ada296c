#pragma once

#include <string_view>

/// The changes of music during an escape. A track may have found no channel or have played out, so the fade
/// of a silent one is skipped, and an incoming one is started.
namespace game {

/// Starts the track, unless it carries on from the scene before.
void continueMusic(std::string_view id);

void crossFadeMusic(std::string_view outgoing, std::string_view incoming);
void fadeMusicOut(std::string_view id);
void fadeMusicIn(std::string_view id);

} // namespace game
