/*
 * Checks the baked art on disk against the sizes and frame counts that the game relies on. The
 * index files are read once and folded into one Art for each picture or clip, and the tests then
 * pick from that list by regular expression. Fixed limits stand in a table, while the other tests
 * compare pieces of art with each other or with the game's own stage facts. No textures are
 * loaded, so only what the indexes say is tested.
 */
#include <filesystem>
#include <map>
#include <regex>

#include "assets/BakedAssets.h"
#include "display/AtlasIndex.h"
#include "game/database/NameListDB.h"
#include "game/scenes/level/StagePictures.h"

namespace test {
namespace {

namespace fs = std::filesystem;

/// A picture, or a clip under the prefix of its frames.
struct Art {
    /// The folder, a colon and the name: "assets_menu:bg_menu".
    std::string path;
    platform::Size size;
    /// The picture repeats its art this many times across.
    int columns = 1;
    // Counts numbered frames; a plain picture ends up with 1.
    int frames = 0;
    // Tells of the last frame only.
    bool endsTransparent = false;
};

std::vector<Art> readAllArt() {
    // Four digits at the end of a name are its frame number: "swat_Run_0001" and "swat_Run_0002"
    // both become the clip "swat_Run_".
    const std::regex frameNumber("[0-9]{4}$");
    // The sorted keys bring the frames of a clip together in number order. The grouping below
    // needs this, because it compares a path only with the last entry it made.
    std::map<std::string, display::Region> regions;
    for (const auto& folder : fs::directory_iterator(BRAKKO_ASSET_DIR)) {
        if (!folder.is_directory() || !folder.path().filename().string().starts_with("assets_")) continue;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const fs::path& file = entry.path();
            if (file.filename() != "index.json") continue;
            // Relative to the asset folder, so nested folders stay in the path and patterns such
            // as "hero/.*_Start_" can match on them.
            const std::string place = file.parent_path().lexically_relative(BRAKKO_ASSET_DIR);
            for (const display::AtlasPage& page : display::readAtlasIndex(file)) {
                for (const display::Region& region : page.regions)
                    regions[place + ":" + region.name] = region;
            }
        }
    }

    std::vector<Art> all;
    for (const auto& [name, region] : regions) {
        const std::string path = std::regex_replace(name, frameNumber, "");
        // Size and columns come from the first frame of a clip; later frames only add to the
        // count.
        if (all.empty() || all.back().path != path) all.push_back({path, region.size, region.columns});
        ++all.back().frames;
        // Overwritten by each frame, so the last one decides. A region without pieces has nothing
        // to draw.
        all.back().endsTransparent = !region.pieces;
    }
    return all;
}

/// The art whose path ends in a match of `pattern`. A pattern that matches nothing is a failure.
std::vector<Art> matching(const std::string& pattern) {
    // Read on the first call and shared by all later ones, as walking the folders for each pattern
    // would be slow.
    static const std::vector<Art> all = readAllArt();
    // The brackets make the "$" apply to every alternative in the pattern. The start is left open,
    // so "_on" finds any path with that ending, while a leading colon, as in ":shadow", pins the
    // start of the name.
    const std::regex expression("(" + pattern + ")$");
    std::vector<Art> found;
    std::ranges::copy_if(all, std::back_inserter(found),
                         [&](const Art& art) { return std::regex_search(art.path, expression); });
    // This records the failure without stopping the test, so callers have to cope with an empty
    // list.
    if (found.empty()) ADD_FAILURE() << "nothing matches " << pattern;
    return found;
}

// Returns the first match in path order and does not check that it is the sole one. With no match,
// at() throws and the running test ends there.
Art only(const std::string& pattern) {
    return matching(pattern).at(0);
}

// The defaults apply to whichever end is not given: atLeast(2) means 2 to 100,000 and atMost(100)
// means 1 to 100, so a width of 0 fails even where only an upper limit is set.
struct Range {
    double min = 1;
    double max = 100'000;
};

constexpr Range exactly(double value) {
    return {value, value};
}

constexpr Range atLeast(double value) {
    return {.min = value};
}

constexpr Range atMost(double value) {
    return {.max = value};
}

// Both ends are included, which is what lets exactly() use the same value twice.
void expectWithin(double value, Range range, const std::string& what) {
    EXPECT_TRUE(value >= range.min && value <= range.max)
        << what << " is " << value << ", not " << range.min << " to " << range.max;
}

// A measure that an entry leaves out keeps the default range and so need only be from 1 to
// 100,000.
struct Bound {
    const char* pattern;
    Range frames{};
    Range width{};
    Range height{};
};

// The game waits for certain frames and takes touches by a picture's size, so new art has to keep to these.
const Bound kBounds[]{
    {.pattern = "hero/.*_Start_", .frames = atLeast(2)},
    {.pattern = "hero/.*_(Jump|Land|Flinch)_", .frames = exactly(1)},
    {.pattern = ":powersuit_Dead_", .frames = atLeast(19)},
    {.pattern = ":powersuitProjectile_", .frames = atLeast(13)},
    {.pattern = "(Decay|Ricochet|gunExplosion|AttackStart)_", .frames = atLeast(2)},
    {.pattern = "actor/.*_Dead_", .frames = {3, 30}},
    {.pattern = ":thrower_Attack_", .frames = atLeast(16)},
    {.pattern = ":(warden|droper)_Attack_", .frames = atLeast(13)},
    {.pattern = ":swat_Attack_", .frames = {7, 65}},
    {.pattern = ":patrolbot_Attack_", .frames = {11, 39}},
    {.pattern = ":needletrap_Attack_", .frames = atLeast(2)},
    {.pattern = ":patrolbot_(Run|Attack|Dead)_", .width = exactly(60)},
    {.pattern = ":droper_(Run|Attack|Dead)_", .width = exactly(70)},
    {.pattern = "actor/scientist2?:.*", .width = exactly(52)},
    {.pattern = "_Shock_", .frames = atMost(18)},
    {.pattern = ":powerup_powersuit_explode_", .frames = atLeast(6)},
    {.pattern = ":polymorph_", .frames = {2, 15}},

    {.pattern = ":background", .width = exactly(10), .height = exactly(10)},
    {.pattern = ":btn_arrow", .frames = atLeast(2), .width = atMost(100), .height = atMost(100)},
    {.pattern = ":btn_pause", .frames = atLeast(2), .height = atMost(80)},
    {.pattern = ":btn_action[12]", .frames = atLeast(2), .width = atMost(130), .height = atMost(100)},
    {.pattern = ":combocounterempty", .frames = atLeast(31)},
    {.pattern = ":progressbar", .frames = exactly(50)},
    {.pattern = ":effectflash", .width = atLeast(24), .height = atLeast(11)},
    {.pattern = ":comboflash", .width = exactly(450), .height = exactly(300)},
    {.pattern = ":boxstart", .width = exactly(300), .height = atMost(200)},
    {.pattern = ":teleporter_effect", .frames = atLeast(10)},

    {.pattern = ":bg_preloader", .width = exactly(900), .height = exactly(600)},
    {.pattern = ":preloader_", .width = exactly(436), .height = atMost(84)},
    {.pattern = ":shadow", .width = atLeast(10), .height = atLeast(10)},
    {.pattern = ":lomaruintro_", .frames = atMost(120), .width = atMost(450), .height = atMost(300)},
    {.pattern = ":dailylogin_bg", .frames = atLeast(2), .width = atLeast(30), .height = atLeast(20)},

    {.pattern = ":bg_(menu|selectstage|videoads|facebookpage)",
     .width = exactly(900),
     .height = exactly(600)},
    {.pattern = ":btn_customize_.*", .width = atMost(80)},
    {.pattern = ":menu_home_portrait_.*", .width = atMost(142)},
    {.pattern = ":btn_top_.*", .width = atMost(76), .height = atMost(82)},
    {.pattern = ":(heart|star)_(full|half)", .width = atMost(22)},
    {.pattern = ":menu_levelup_", .frames = atLeast(30)},
    {.pattern = ":menu_costumeunlocked_", .frames = atLeast(40)},
    {.pattern = ":menu_(clear|failed)_animation_", .frames = atMost(40)},
    {.pattern = ":menu_bonuscoin", .frames = atLeast(100)},
};

TEST(ArtBounds, SizesAndFrameCounts) {
    for (const Bound& bound : kBounds) {
        // Each match has to keep to the bound, and one piece of art may fall under several
        // entries: the attack clip of patrolbot has its frames limited by one and its width by
        // another.
        for (const Art& art : matching(bound.pattern)) {
            expectWithin(art.frames, bound.frames, "the frame count of " + art.path);
            expectWithin(art.size.width, bound.width, "the width of " + art.path);
            expectWithin(art.size.height, bound.height, "the height of " + art.path);
        }
    }
}

// Builds a list of patterns, each describing art that has to share one size, and then compares the
// members of each group with its first.
TEST(ArtBounds, WhatStandsInOnePlaceHasOneSize) {
    std::vector<std::string> groups{":btn_(equiped|equip|buy_on|buy_off)", ":btn_customize_.*",
                                    ":menu_home_portrait_.*", ":powersuit_(Run|Dead)_"};
    // The rest of the path is kept, so "assets_menu:btn_buy_on" becomes
    // "assets_menu:btn_buy_(on|off)" and is compared with its partner in the same folder.
    for (const Art& on : matching("_on"))
        groups.push_back(std::regex_replace(on.path, std::regex("on$"), "(on|off)"));
    for (const Art& max : matching("_max"))
        groups.push_back(std::regex_replace(max.path, std::regex("max$"), "(max|empty)"));
    for (const game::Costume costume : game::kAll<game::Costume>)
        groups.push_back(game::NameListDB::costumeFolder(costume) + ":.*");
    // The action at the end gives way to a wildcard: a path ending in ":swat_Run_" becomes one
    // ending in ":swat_(?!Projectile|Ricochet).*". The lookahead leaves out projectiles and
    // ricochets, which may have sizes of their own. An actor with both a Run and an Idle clip
    // gives the same group twice, which only repeats the check.
    for (const Art& actor : matching("actor/.*_(Run|Idle|Empty)_")) {
        groups.push_back(
            std::regex_replace(actor.path, std::regex("[A-Za-z]+_$"), "(?!Projectile|Ricochet).*"));
    }

    for (const std::string& group : groups) {
        const std::vector<Art> members = matching(group);
        // The first member is read only inside the loop, so an empty group does no harm here.
        for (const Art& art : members)
            EXPECT_TRUE(art.size == members[0].size) << art.path << " and " << members[0].path;
    }
}

TEST(ArtBounds, ClipsThatDependOnEachOther) {
    const int goFrames = only(":start_go").frames;
    // No start clip of a hero may have more frames than the "go" sign.
    for (const Art& start : matching("hero/.*_Start_")) EXPECT_LE(start.frames, goFrames) << start.path;

    // Nothing hides these two: they rest on their last frame.
    EXPECT_TRUE(only(":effectflash").endsTransparent);
    EXPECT_TRUE(only(":btn_action3_special").endsTransparent);

    // The animation has to be larger than the idle picture by fixed amounts: an idle picture of
    // 100 by 80 would need an animation of 320 by 260.
    const platform::Size chest = only(":dailylogin_idle").size;
    EXPECT_EQ(only(":dailylogin_animation").size.width, chest.width + 220);
    EXPECT_EQ(only(":dailylogin_animation").size.height, chest.height + 180);
}

TEST(ArtBounds, StagePicturesFitTheirScroll) {
    using namespace game::NameListDB;
    for (const game::StageId stage : game::kAll<game::StageId>) {
        for (const int scale : {1, 2}) {
            const std::string folder = stageFolder(stage, scale) + ":";
            for (const game::StagePictureFacts& picture : game::picturesOf(stage)) {
                const Art art = only(folder + stagePicture(stage, picture.name));
                if (picture.isStrip()) {
                    // At scale 1 a strip is 900 by 300, and at scale 2 it is 1800 by 600. The
                    // width of one repeat has to be 450 or 900, so both scales need exactly 2
                    // columns. The extra brackets keep the macro from splitting its argument at
                    // the comma in the braces.
                    EXPECT_TRUE((art.size == platform::Size{900.0 * scale, 300.0 * scale})) << art.path;
                    // It wraps back by a screen, and looks the same for it.
                    EXPECT_EQ(art.size.width / art.columns, 450 * scale) << art.path;
                } else {
                    // Anything but a strip may be at most one screen wide: 450 at scale 1, 900 at
                    // scale 2.
                    EXPECT_LE(art.size.width, 450 * scale) << art.path;
                }
            }
        }
    }
}

} // namespace
} // namespace test
