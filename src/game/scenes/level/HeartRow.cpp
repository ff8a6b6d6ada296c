/*
 * Draws health in half hearts by switching the visibility of images that are built once.
 */
#include "game/scenes/level/HeartRow.h"

#include "game/database/NameListDB.h"
#include "game/objects/LevelAssets.h"

namespace game {
namespace {

constexpr display::Point slotPosition(int slot) {
    return {5.0 + 14 * slot, 4};
}

} // namespace

HeartRow::HeartRow() {
    for (int i = 0; i < kSlots; ++i) {
        hearthalf[i] = addImage(assets_level_ui, NameListDB::UI_HEARTHALF, slotPosition(i));
    }
    // The full hearts are added after all the halves so that they cover them.
    for (int i = 0; i < kSlots; ++i) {
        heartfull[i] = addImage(assets_level_ui, NameListDB::UI_HEARTFULL, slotPosition(i));
    }
}

void HeartRow::show(int halfHearts) {
    for (int i = 0; i < kSlots; ++i) {
        // With 5, slots 0 and 1 are full, slot 2 shows its half and the rest are empty.
        hearthalf[i]->visible = halfHearts >= 2 * i + 1;
        heartfull[i]->visible = halfHearts >= 2 * i + 2;
    }
}

} // namespace game
