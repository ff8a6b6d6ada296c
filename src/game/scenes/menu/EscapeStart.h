#pragma once

namespace game {

/// Writes into GameDB everything that the level scene needs for a fresh escape, apart from the stage: the
/// hero's health, power and rate of fire, empty counters, the mission targets and the power-ups' effects.
/// It charges nothing and saves nothing.
void prepareEscape();

} // namespace game
