/*
 * Shows values on the status bars and badges of the menu.
 */
#include "game/scenes/menu/MenuTree.h"

#include <string>

#include "game/database/Progression.h"

namespace game::menu {

void StatusBar::showValue(int halves) const {
    for (std::size_t i = 0; i < half.size(); ++i) {
        // With 5 halves, places 0 and 1 show both icons and place 2 only its half icon.
        const int before = 2 * static_cast<int>(i);
        half[i]->visible = halves >= before + 1;
        full[i]->visible = halves >= before + 2;
    }
}

void Badge::showLevel(int value) const {
    level->setText(std::to_string(value));
    setVisible(listOf(empty, level), value >= 1);
}

void Badge::showMark(int value) const {
    max->visible = value >= kMaxLevel;
    if (max->visible) max->alpha = 1;
}

} // namespace game::menu
