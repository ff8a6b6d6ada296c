/*
 * Holds a half and a full heart image for each of eight slots, enough for 16 half hearts.
 */
#pragma once

#include <array>

#include "game/scenes/Panel.h"

namespace game {

/// The hero's health.
class HeartRow : public Panel {
public:
    HeartRow();

    void show(int halfHearts);

private:
    static constexpr int kSlots = 8;

    std::array<display::Image*, kSlots> hearthalf{};
    std::array<display::Image*, kSlots> heartfull{};
};

} // namespace game
