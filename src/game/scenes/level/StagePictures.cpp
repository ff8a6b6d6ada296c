/*
 * Builds the scenery of a stage from constant tables and moves it to the left as the map scrolls.
 * The constructor makes an image from each row of the stage's table, and the row stays tied to the
 * image to tell scroll() its layer and how it comes round again. A row without a reentryX is a
 * strip that shifts back by one repeat, while the others are pieces that jump to the right.
 * hideOutsideScreen() judges the positions that scroll() leaves, so it must run afterwards to
 * match the same frame.
 */
#include "game/scenes/level/StagePictures.h"

#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/objects/LevelAssets.h"

namespace game {
namespace {

// Both bounds apply to the left edge of a picture and still count as in view. A creature that
// re-enters at 770 stays hidden until it has drifted to 500.
constexpr double kShownFromX = -450;
constexpr double kShownToX = 500;
/// Where a piece leaves the screen for good.
constexpr double kGoneX = -450;

constexpr StagePictureFacts creature(std::string_view name, display::Point start) {
    return {.name = name, .layer = 2, .start = start, .reentryX = 770, .alive = true, .culled = true};
}

constexpr StagePictureFacts decoration(std::string_view name, display::Point start) {
    return {.name = name, .layer = 2, .start = start, .reentryX = 610, .culled = true};
}

// Each stage lists its deepest picture first.

constexpr StagePictureFacts kStage1[] = {
    {"layer3", 3},
    creature("layer2_shark", {460, 40}),
    creature("layer2_octopus", {1040, 140}),
    creature("layer2_jellyfish", {40, 45}),
    creature("layer2_fish1", {240, 160}),
    creature("layer2_fish2", {650, 180}),
    creature("layer2_fish3", {350, 70}),
    creature("layer2_fish4", {880, 105}),
    {"layer1", 1},
};

// The round of a skull is 1350 + 450 = 1800. When skullA jumps, skullC is near 450, so skullA then
// trails it by about 900.
constexpr StagePictureFacts kStage2[] = {
    {"layer4", 4},
    {"layer3_skullC", 3, {900, 0}, 1350},
    {"layer3_skullB", 3, {450, 0}, 1350},
    {"layer3_skullA", 3, {0, 0}, 1350},
    {"layer2", 2},
    {"layer1", 1},
};

constexpr StagePictureFacts kStage3[] = {
    {"layer4", 4},
    {"layer3_decorE", 3, {1500, 40}, 1220},
    {"layer3_decorD", 3, {1100, 20}, 1220},
    {"layer3_decorC", 3, {740, 20}, 1220},
    {"layer3_decorB", 3, {430, 45}, 1220},
    {"layer3_decorA", 3, {40, 20}, 1220},
    {"layer2", 2},
    {"layer1", 1},
};

constexpr StagePictureFacts kStage4[] = {
    {"layer3", 3},
    {"layer2", 2},
    {"layer1", 1},
};

constexpr StagePictureFacts kStage5[] = {
    {"layer4", 4},
    {"layer3", 3},
    decoration("layer2_decorE", {810, 30}),
    decoration("layer2_decorD", {740, 120}),
    decoration("layer2_decorC", {580, 0}),
    decoration("layer2_decorB", {320, 0}),
    decoration("layer2_decorA", {0, 0}),
    {"layer1", 1},
};

constexpr EnumArray<StageId, std::span<const StagePictureFacts>> kPictures{
    {kStage1, kStage2, kStage3, kStage4, kStage5}};

} // namespace

std::span<const StagePictureFacts> picturesOf(StageId stage) {
    return kPictures[stage];
}

StagePictures::StagePictures(StageId stage) {
    for (const StagePictureFacts& facts : picturesOf(stage)) {
        auto* image =
            addImage(assets_level_background, NameListDB::stagePicture(stage, facts.name), facts.start);
        image->setScale(1.0 / GameDB.SCALEFACTOR);
        // The facts are kept by reference, which holds because the tables have static storage.
        pictures_.push_back({facts, image, image->width() / image->texture()->columns});
    }
}

void StagePictures::scroll(const MapSpeed& speed, bool mapMoving) {
    for (const auto& [facts, image, repeat] : pictures_) {
        if (!mapMoving && !facts.alive) continue;
        image->x -= speed.layer(facts.layer);
        // A piece lands exactly on its reentryX, but a strip keeps its overshoot: with a repeat of
        // 500, -503 becomes -3.
        if (!facts.isStrip()) {
            if (image->x <= kGoneX) image->x = facts.reentryX;
        } else if (image->x <= -repeat) {
            // The art looks the same one repeat on, so the strip scrolls on as if it went on for ever.
            image->x += repeat;
        }
    }
}

void StagePictures::hideOutsideScreen() {
    for (const Picture& picture : pictures_) {
        const double left = picture.image->x;
        if (picture.facts.culled) picture.image->visible = left >= kShownFromX && left <= kShownToX;
    }
}

} // namespace game
