#pragma once

namespace game {

/// What a frame of the level scene runs. It is Idle while the scene loads and once it is torn down.
enum class GameState { Idle, PreStart, Start, Pause, End, Over };

} // namespace game
