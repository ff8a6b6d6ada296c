#pragma once

#include <string_view>

/// The changes of music during an escape. Fever time and a death can overlap, so none of them may count on a
/// track being there: the fade of a silent one is skipped, and an incoming one is started.
namespace game {

/// Starts the track, unless it carries on from the scene before.
void continueMusic(std::string_view id);

void crossFadeMusic(std::string_view outgoing, std::string_view incoming);
void fadeMusicOut(std::string_view id);
void fadeMusicIn(std::string_view id);

} // namespace game
