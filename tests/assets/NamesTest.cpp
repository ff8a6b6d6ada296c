/*
 * Looks up the names that the game uses for sounds, pictures and clips in freshly loaded baked
 * folders, so that a missing or misnamed asset fails here. Each test loads the folders it needs
 * into the fixture's one manager and then runs the expect helpers against it. Loading purges what
 * was there before, so checks have to follow the load they belong to. Loops over the game's enums
 * bring new heroes, costumes, actors and the like under test without a change here.
 */
#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "assets/BakedAssets.h"
#include "game/database/NameListDB.h"
#include "game/objects/Actor.h"
#include "game/objects/ActorTraits.h"
#include "game/objects/Hero.h"
#include "game/objects/LevelAssets.h"
#include "game/objects/ParticleTraits.h"
#include "game/objects/Platform.h"
#include "game/objects/PowerSuit.h"
#include "game/scenes/level/StageFacts.h"
#include "game/scenes/level/StagePictures.h"

namespace test {
namespace {

using namespace game;
using namespace game::NameListDB;
using List = const std::vector<Name>&;

/// Every actor folder that some stage loads.
std::vector<std::string> levelActorFolders() {
    // Stages can share actors, and the set keeps each folder once, so none is queued for loading
    // twice.
    std::set<std::string> folders;
    for (const StageId stage : kAll<StageId>) {
        for (const Name kind : actorsLoadedBy(stage)) folders.insert(actorFolder(kind));
    }
    return {folders.begin(), folders.end()};
}

/// Every name that the game fetches, looked up in the folders of the manager that serves it.
class FetchedNames : public BakedAssets {
protected:
    // Drops the folders loaded before, so names from two folders can be checked together only by
    // passing both to load().
    void loadFolder(Name folder) { load({std::string(folder)}); }

    void expectPictures(List names) {
        // A failed lookup is reported with its name and the loop goes on, so one run shows all the
        // missing pictures.
        for (const Name name : names) EXPECT_NO_THROW(assets.getTexture(name)) << name;
    }

    /// A clip takes whatever starts with its prefix, so a stray name would show up as one of its frames.
    void expectClips(List prefixes) {
        for (const Name prefix : prefixes) {
            // Adds the prefix to any failure below, which would otherwise show only the stray
            // ending.
            SCOPED_TRACE(prefix);
            display::Frames frames;
            EXPECT_NO_THROW(frames = assets.getTextures(prefix));
            // Still empty when the lookup above threw. That failure is already recorded, and going
            // on would dereference nothing.
            if (!frames) continue;
            for (const display::Texture& frame : *frames) {
                // The whole remainder has to match: with the prefix "run_", a frame "run_0001"
                // leaves "0001" and passes, while "run_fast0001" leaves "fast0001" and fails.
                EXPECT_THAT(frame->name.substr(prefix.size()), testing::MatchesRegex("[0-9]{4}"));
            }
        }
    }

    /// Those of the particles whose art comes from `manager`; tells how many there were.
    int expectParticlesOf(const display::AssetManager& manager) {
        int checked = 0;
        for (const ParticleKind kind : kAll<ParticleKind>) {
            const ParticleTraits& traits = traitsOf(kind);
            // The address of the manager only serves to sort the particles into groups. The clips
            // themselves are looked up in the fixture's own manager, so the caller has to load the
            // matching folders first.
            if (traits.assets != &manager) continue;
            expectClips({particleClip(traits.name)});
            ++checked;
        }
        return checked;
    }

    void expectTutorialBox() {
        expectPictures({UI_TUTORIAL_BOX_4, UI_TUTORIAL_BOX_CLICK, UI_TUTORIAL_ARROW_LEFT,
                        UI_TUTORIAL_ARROW_RIGHT, UI_TUTORIAL_ARROW_DOWN});
    }

    void expectToggles() {
        expectPictures({UI_BTN_GREEN_OFF, UI_BTN_GREEN_ON, UI_BTN_RED_OFF, UI_BTN_RED_ON});
    }
};

TEST_F(FetchedNames, Sounds) {
    loadFolder(FOLDER_SOUND);
    for (const Name id : kMusic) EXPECT_NO_THROW(assets.getSound(id)) << id;
    for (const Name id : kEffects) EXPECT_NO_THROW(assets.getSound(id)) << id;
}

// Goes through the folders one at a time, so a name has to be in its own folder and cannot be met
// by one of the others.
TEST_F(FetchedNames, FrontEnd) {
    loadFolder(FOLDER_INTRO);
    expectPictures({UI_SHADOW});
    expectClips({UI_LOMARUINTRO});

    loadFolder(FOLDER_LOADING);
    expectPictures({UI_BG_PRELOADER});
    expectClips({UI_PRELOADER});

    loadFolder(FOLDER_DAILYLOGIN);
    expectPictures({UI_BG_DAILYLOGIN});
    expectClips({UI_DAILYLOGIN_IDLE, UI_DAILYLOGIN_ANIMATION, UI_DAILYLOGIN_BG, UI_DAILYLOGIN_REWARD_LOW,
                 UI_DAILYLOGIN_REWARD_MEDIUM, UI_DAILYLOGIN_REWARD_HIGH});

    loadFolder(FOLDER_TITLE);
    expectPictures({TITLEMENU, UI_LOMARU_LOGO_FACEBOOK, UI_BG_EXITGAME, UI_BTN_YES, UI_BTN_NO,
                    UI_BTN_SIGNINGOOGLE, UI_BTN_SIGNINGUEST});
    // Each panel is wrapped in a list of its own because expectPictures takes a vector of names.
    for (const Name panel : COMIC_INTRO) expectPictures({panel});
}

TEST_F(FetchedNames, Menu) {
    loadFolder(FOLDER_MENU);
    expectPictures({UI_MENU_BG_MENU,
                    UI_MENU_BG_HOME,
                    UI_MENU_BG_CHARACTER,
                    UI_MENU_BG_POWERUP,
                    UI_MENU_BG_CUSTOMIZE,
                    UI_MENU_BG_SETTING,
                    UI_MENU_BTN_TOP_HOME,
                    UI_MENU_BTN_TOP_CHARACTER,
                    UI_MENU_BTN_TOP_CUSTOMIZE,
                    UI_MENU_BTN_TOP_POWERUP,
                    UI_MENU_BTN_TOP_SETTING,
                    UI_MENU_BTN_ESCAPE,
                    UI_MENU_ICON_EXCLAMATION,
                    UI_MENU_ICON_EQUIPED,
                    UI_MENU_HEART_FULL,
                    UI_MENU_HEART_HALF,
                    UI_MENU_STAR_FULL,
                    UI_MENU_STAR_HALF,
                    UI_MENU_MISSION,
                    UI_MENU_FAILED_IDLE,
                    UI_MENU_CLEAR_IDLE,
                    UI_MENU_COSTUME_LOCKED,
                    UI_MENU_BTN_BUY_ON,
                    UI_MENU_BTN_BUY_OFF,
                    UI_MENU_BTN_EQUIP,
                    UI_MENU_BTN_EQUIPED,
                    UI_MENU_BTN_UPGRADE_ON,
                    UI_MENU_BTN_UPGRADE_OFF,
                    UI_MENU_BTN_LEVELUP_ON,
                    UI_MENU_BTN_LEVELUP_OFF,
                    UI_MENU_BTN_SELECT_POWERUP,
                    UI_MENU_BTN_ACHIEVEMENT,
                    UI_MENU_BTN_LEADERBOARD,
                    UI_MENU_BTN_ARROW_BLUE,
                    UI_MENU_TELEPORTER,
                    UI_MENU_SCIENTIST_1,
                    UI_MENU_SCIENTIST_2,
                    UI_MENU_BG_SELECTSTAGE,
                    UI_MENU_SELECTSTAGE_SELECTED,
                    UI_MENU_SELECTSTAGE_NOTENOUGHCHIPS,
                    UI_MENU_SELECTSTAGE_LOCKED,
                    UI_MENU_SELECTSTAGE_BTNGO,
                    UI_MENU_SELECTSTAGE_BTNCLOSE,
                    UI_FACEBOOK_BG,
                    UI_ADS_BTN_CLOSE,
                    UI_ADS_BTN_FACEBOOK,
                    UI_ADS_BTN_TWITTER,
                    UI_BG_VIDEOADS,
                    UI_ADS_BTN_PLAYVIDEO});
    expectClips({UI_MENU_FAILED_ANIMATION, UI_MENU_CLEAR_ANIMATION, UI_MENU_LEVELUP, UI_MENU_COSTUMEUNLOCKED,
                 UI_MENU_BLUP, UI_MENU_LIGHT, UI_MENU_RECTANGLE, UI_MENU_TEXT, UI_MENU_SCIENTIST,
                 UI_MENU_BONUSCOIN, UI_MENU_BTN_ADS});
    expectTutorialBox();
    expectToggles();
    for (const HeroId hero : kAll<HeroId>) expectPictures({menuCharacter(hero), menuWeapon(hero)});
    for (const PowerUp type : kAll<PowerUp>) {
        // The gauge has two pictures, one for each value of the flag, and both have to exist.
        expectPictures(
            {menuPowerUpButton(type), menuPowerUpGauge(type, false), menuPowerUpGauge(type, true)});
    }
    for (const Costume costume : kAll<Costume>) {
        expectPictures(
            {menuPortrait(costume), menuCostumeButton(costume, false), menuCostumeButton(costume, true)});
        // The menu folder needs its own copy of each costume's Run clip, as the costume folders
        // are not loaded here.
        expectClips({clipOf(costume, HeroAction::Run)});
    }
}

TEST_F(FetchedNames, Heroes) {
    for (const Costume costume : kAll<Costume>) {
        // Costumes are loaded singly, so a clip missing from one cannot be hidden by another
        // costume's folder.
        loadFolder(costumeFolder(costume));
        for (const HeroAction action : kAll<HeroAction>) expectClips({clipOf(costume, action)});
    }
    // Loaded in one call, because a second load would purge the first folder. Each power suit clip
    // may come from either.
    load({std::string(FOLDER_POWERSUIT), std::string(FOLDER_PROJECTILES)});
    for (const PowerSuitAction action : kAll<PowerSuitAction>) expectClips({clipOf(action)});
}

TEST_F(FetchedNames, Actors) {
    // Holds only folders that some stage loads, so an actor placed in no stage has its own folder
    // left out and its clips would not be found there.
    load(levelActorFolders());
    for (const ActorKind kind : kAll<ActorKind>) {
        for (const ActorAction action : kAll<ActorAction>) {
            // Not every kind has every action, and a clip is expected only where the traits list
            // the action.
            if (traitsOf(kind).has(action)) expectClips({clipOf(kind, action)});
        }
    }
}

// Fills the fixture in turn with the folders that stand for each of three level managers, and
// checks the particles that name that manager. The count makes sure that none slipped through.
TEST_F(FetchedNames, Particles) {
    int checked = 0;
    load({std::string(FOLDER_POWERSUIT), std::string(FOLDER_PROJECTILES)});
    checked += expectParticlesOf(assets_level_hero);
    load(levelActorFolders());
    checked += expectParticlesOf(assets_level_actor);
    loadFolder(FOLDER_UI);
    checked += expectParticlesOf(assets_level_ui);

    // Particles whose manager pointer is null have no art and are left out of the total.
    const auto withArt =
        std::ranges::count_if(kAll<ParticleKind>, [](ParticleKind kind) { return traitsOf(kind).assets; });
    // A particle that names a fourth manager would be skipped by all three passes: with 20
    // particles that have art and 19 checked, this fails.
    EXPECT_EQ(checked, withArt) << "a particle takes its art from a manager that this test does not fill";
}

TEST_F(FetchedNames, LevelInterface) {
    loadFolder(FOLDER_UI);
    expectPictures({UI_HEARTHALF, UI_HEARTFULL, UI_BOTTOMLEFT, UI_BOTTOMRIGHT, UI_UPPERLEFT1, UI_UPPERLEFT2,
                    UI_UPPERRIGHT1, UI_UPPERRIGHT2});
    expectTutorialBox();
    expectClips({UI_BTN_ACTION1,
                 UI_BTN_ACTION2,
                 UI_BTN_ACTION3_SPECIAL,
                 UI_BTN_PAUSE,
                 UI_BTN_ARROW,
                 UI_COMBOCOUNTEREMPTY,
                 UI_COMBOCOUNTERFULL,
                 UI_COMBOFLASH,
                 UI_EFFECTFLASH,
                 UI_TEXTCOMBOTIME_START,
                 UI_TEXTCOMBOTIME_MIDDLE,
                 UI_TEXTCOMBOTIME_END,
                 UI_NEWS_START,
                 UI_NEWS_MIDDLE,
                 UI_NEWS_END,
                 UI_BOXSTART,
                 UI_START_1,
                 UI_START_2,
                 UI_START_3,
                 UI_START_GO,
                 PARTICLE_TELEPORTER_ON,
                 PARTICLE_TELEPORTER_OFF,
                 PARTICLE_TELEPORTER_EFFECT});
    // Buff icons are looked up as clips, so their names need frame numbers too.
    for (const Buff buff : kAll<Buff>) expectClips({iconOf(buff)});
}

TEST_F(FetchedNames, LevelPanelsAndTiles) {
    // The three folders are loaded together, so this shows that a name exists in one of them but
    // not in which.
    load({std::string(FOLDER_MISC), std::string(FOLDER_GAMEOVER), std::string(FOLDER_PAUSE)});
    expectPictures({UI_BACKGROUND, UI_BG_PAUSE, UI_BTN_HOME, UI_BTN_RESUME, UI_BG_BACKTOMENU, UI_BTN_YES,
                    UI_BTN_NO, UI_BG_GAMEOVER, UI_BTN_REVIVE_ON, UI_BTN_REVIVE_OFF, UI_MISSION,
                    UI_LOMARULOGO});
    expectToggles();
    expectClips({UI_PROGRESSBAR});
    for (const Name panel : COMIC_ENDING) expectPictures({panel});
    // Platform pictures are single pictures and are looked up by their full name, without frames.
    for (const PlatformKind kind : kAll<PlatformKind>) expectPictures({pictureOf(kind)});
}

TEST_F(FetchedNames, StagePicturesAtBothScales) {
    for (const StageId id : kAll<StageId>) {
        // The picture names do not depend on the scale, so both folders hold the same ones.
        // Loading them separately keeps one scale from covering for a picture that the other
        // lacks.
        for (const int scale : {1, 2}) {
            // The name alone would not tell which of the two folders lacks the picture.
            SCOPED_TRACE(scale);
            loadFolder(stageFolder(id, scale));
            for (const StagePictureFacts& picture : picturesOf(id)) {
                expectPictures({stagePicture(id, picture.name)});
            }
        }
    }
}

} // namespace
} // namespace test
