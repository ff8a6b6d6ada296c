#pragma once

/// The rules of the three mission slots and of what an escape pays. They only read and write GameDB.
namespace game {

/// Gives each slot a mission of its own tier, and all three different kinds.
void drawMissions();

/// Gives each slot the target of its mission. A slot without a mission keeps its target.
void setMissionProgressRequirement();

/// The escape's chips, raised by the coin multiplier, and a share of its score.
long long bonusChips();

/// The multiplier experience that the cleared slots have earned.
int missionExperience();

/// Moves one point of experience into the coin multiplier.
void addMultiplierPoint();

int multiplierPercent();

/// The frame, 0 to 99, that shows how far the multiplier is from its next level.
int multiplierBarFrame();

} // namespace game
