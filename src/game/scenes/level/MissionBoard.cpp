/*
 * Lays out one row per risk and fills it from GameDB.MISSION. The constructor leaves the texts
 * empty; refreshMission writes titles and descriptions, refreshProgressBar the bars and counts.
 * Nothing here follows changes by itself, so both have to be called again before the board is
 * shown.
 */
#include "game/scenes/level/MissionBoard.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/objects/LevelAssets.h"
#include "game/scenes/level/TextStyles.h"

namespace game {
namespace {

constexpr double kRowSpacing = 45;

constexpr display::TextStyle kProgressStyle{kNasaliza, 14, COLOR_WHITE, true};
constexpr display::TextStyle kDescriptionStyle{kNasaliza, 14, COLOR_BLACK, false};
constexpr display::TextStyle kTitleStyle{.font = kNasaliza,
                                         .size = 22,
                                         .color = COLOR_BLACK,
                                         .bold = true,
                                         .outline = display::Outline{COLOR_WHITE, 1.5}};

} // namespace

MissionBoard::MissionBoard(display::Point at) {
    setPosition(at);
    touchable = false;
    for (const Risk slot : kAll<Risk>) {
        const double top = kRowSpacing * static_cast<double>(indexOf(slot));
        Row& row = rows_[slot];
        addImage(assets_level_background, NameListDB::UI_MISSION, {0, top});
        row.progressbar = addClip(assets_level_background, NameListDB::UI_PROGRESSBAR, 60, {9, top + 17});
        // The clip serves as a gauge: its frame is set by hand and must not advance.
        row.progressbar->stop();
        row.progress = addText({226, 20}, "", kProgressStyle, {11, top + 17}, GlobalScale);
        row.title = addText({242, 30}, "", kTitleStyle, {8, top + 1.5}, GlobalScale);
        row.description = addText({262, 34}, "", kDescriptionStyle, {3, top + 25}, GlobalScale);
    }
}

void MissionBoard::refreshMission() {
    for (const Risk slot : kAll<Risk>) {
        const std::optional<MissionType>& type = GameDB.MISSION[slot].TYPE;
        // A slot without a mission, or with one of another risk, keeps the texts it had.
        if (!type || type->risk != slot) continue;
        rows_[slot].title->setText(GameDB.missionFacts(*type).NAME);
        rows_[slot].description->setText(GameDB.missionFacts(*type).DESC);
    }
}

void MissionBoard::refreshProgressBar() {
    for (const Risk slot : kAll<Risk>) {
        const int required = GameDB.MISSION[slot].PROGRESS_REQUIREMENT;
        // Progress beyond the requirement is capped, so 12 of 10 reads "10 / 10" and the bar ends
        // at full.
        const int done = std::min(GameDB.MISSION[slot].PROGRESS, required);
        // The percentage is rounded up and two percent make a frame: 7 of 30 is 23.3, becomes 24
        // and shows frame 12; a finished mission shows frame 50.
        const double percent = std::ceil(static_cast<double>(done) / required * 100);
        rows_[slot].progressbar->setCurrentFrame(static_cast<int>(percent / 2));
        rows_[slot].progress->setText(fmt::format("{} / {}", done, required));
    }
}

} // namespace game
