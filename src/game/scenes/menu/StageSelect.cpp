/*
 * Runs the overlay on which a stage is picked and paid for. drawStageSelect has to come first,
 * since it builds the pictures that the other methods move, show or hide. showSelectStage then
 * marks each card as locked or too dear and picks the first stage; chooseStage moves the choice,
 * and startEscape takes the price and changes to the level scene.
 */
#include <string>

#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/scenes/menu/Builder.h"
#include "game/scenes/menu/EscapeStart.h"

namespace game {
namespace {

using namespace menu;
using namespace NameListDB;
namespace place = layout::selectstage;

// Unlike affordable, this accepts a price of 0, so a free stage can be started with no coins.
bool canPay(StageId stage) {
    return GameDB.STAGE_COST[stage] <= GameDB.TOTALCOIN;
}

/// No save record can lock the first stage, which the overlay always opens on.
bool isLocked(StageId stage) {
    return stage != StageId::Stage_1 && GameDB.STAGE_LOCKED[stage];
}

} // namespace

void MenuScene::drawStageSelect() {
    const Builder build(*this);
    const auto card = [&build](StageId stage) { return build.from(place::kCard[stage]); };

    selectstage.background = build.cover(UI_MENU_BG_SELECTSTAGE);
    selectstage.btnclose = build.button(UI_MENU_SELECTSTAGE_BTNCLOSE, place::kClose);
    selectstage.btngo = build.button(UI_MENU_SELECTSTAGE_BTNGO, place::kGo);
    for (const StageId stage : kAll<StageId>) {
        selectstage.locked[stage] = card(stage).button(UI_MENU_SELECTSTAGE_LOCKED);
    }
    selectstage.selected = card(StageId::Stage_1).cover(UI_MENU_SELECTSTAGE_SELECTED, place::kBuiltSelected);
    for (const StageId stage : kAll<StageId>) {
        selectstage.notenoughchips[stage] =
            card(stage).picture(UI_MENU_SELECTSTAGE_NOTENOUGHCHIPS, place::kNotEnoughChips);
    }
    for (const StageId stage : kAll<StageId>) {
        const int cost = GameDB.STAGE_COST[stage];
        selectstage.cost[stage] = card(stage).text(place::kCost, cost > 0 ? std::to_string(cost) : "");
    }
    hideSelectStage();
}

void MenuScene::showSelectStage() {
    present(selectstage.stacking());
    for (const StageId stage : kAll<StageId>) {
        selectstage.locked[stage]->alpha = isLocked(stage) ? 1 : 0;
        // A locked card never carries the notice as well: at a cost of 400 with 300 coins, only an
        // unlocked stage shows it.
        selectstage.notenoughchips[stage]->visible = !isLocked(stage) && !canPay(stage);
    }
    setStage(StageId::Stage_1);
}

void MenuScene::hideSelectStage() {
    hide(selectstage.stacking());
}

void MenuScene::chooseStage(StageId stage) {
    if (isLocked(stage) || selectstage.notenoughchips[stage]->visible) return;
    click();
    setStage(stage);
}

void MenuScene::setStage(StageId stage) {
    stageselected = stage;
    GameDB.STAGE_ACTIVE = stage;
    refreshStageSelected();
}

void MenuScene::refreshStageSelected() {
    selectstage.selected->setPosition(place::kCard[stageselected] + place::kSelected[stageselected]);
}

void MenuScene::startEscape() {
    // The first stage is picked without the checks in chooseStage, so its price may still be
    // beyond the player's coins here.
    if (isLocked(stageselected) || !canPay(stageselected)) return;
    charge(GameDB.STAGE_COST[stageselected]);
    prepareEscape();
    click();
    changeScene(SceneId::Level);
}

} // namespace game
