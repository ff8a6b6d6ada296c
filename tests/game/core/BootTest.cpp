/*
 * Runs the whole game on fake devices, from launch through logo, title, menu and level to the end
 * of the program. The driver launches the game, switches scenes, steps frames and sends keys,
 * while the tests read the class-wide state of Game and GameDB. That state outlives a single
 * program object, so several tests check that it is replaced or cleared. Waiting is done by
 * stepping until a condition holds, and exact durations are differences of the frame count.
 */
#include <set>

#include <gmock/gmock.h>

#include "game/Brakko.h"
#include "game/Fonts.h"
#include "game/Game.h"
#include "game/database/GameDB.h"
#include "game/database/TextDB.h"
#include "game/ext/SoundManager.h"
#include "game/scenes/LoadingScene.h"
#include "game/scenes/LomaruLogoScene.h"
#include "game/scenes/TitleScene.h"
#include "game/scenes/level/LevelScene.h"
#include "game/scenes/menu/EscapeStart.h"
#include "game/scenes/menu/MenuScene.h"
#include "support/GameDriver.h"

namespace test {
namespace {

using namespace game;

class Boot : public testing::Test, protected GameDriver {
protected:
    // Goes by way of the menu, since an escape has to be prepared before the level is entered.
    void enterLevel() {
        enter(SceneId::Menu);
        prepareEscape();
        enter(SceneId::Level);
    }

    bool waitForStart() {
        return stepUntil([] { return Game::sceneLevel->gameState == GameState::Start; });
    }

    // Leaves and returns with no frame between, so whatever changed was changed by the two calls
    // themselves.
    void leaveAndReturn() {
        app().deactivate();
        app().activate();
    }
};

TEST_F(Boot, TheStageIsFittedAndTheScaleFactorSetOnce) {
    const struct {
        const char* maker;
        platform::Size screen;
        platform::Rect viewport;
        int factor;
    } cases[]{
        {"Linux", {960, 540}, {75, 0, 810, 540}, 2},
        {"Linux", {800, 480}, {40, 0, 720, 480}, 1},
        {"Linux", {800, 1000}, {0, 233, 800, 533}, 1},
        {"Some iOS", {1024, 768}, {62, 84, 900, 600}, 2},
    };
    for (const auto& [maker, screen, viewport, factor] : cases) {
        renderer.screen = screen;
        platform::Device machine = device(renderer);
        machine.manufacturer = maker;
        Brakko brakko(machine);
        EXPECT_EQ(stage().viewport(), viewport);

        // Resizing refits the viewport, but the factor stays as the constructor chose it.
        renderer.screen = {450, 300};
        brakko.resize();
        EXPECT_EQ(stage().viewport().width, 450);
        EXPECT_EQ(GameDB.SCALEFACTOR, factor);
    }
}

TEST_F(Boot, TheLogoShowsFor180FramesAfterItsArtLoadedWhateverIsPressed) {
    launch();
    // Leaving while the art still loads must neither stop the loading nor shorten the logo.
    leaveAndReturn();
    ASSERT_TRUE(stepUntil([&] { return find("lomaruintro_"); }));
    // The count starts when the picture appears and not at launch, so loading time is left out of
    // the 180 frames.
    const long long loaded = frameCount();
    EXPECT_EQ(find("lomaruintro_")->stageBounds().centre(), (display::Point{225, 150}));
    back();
    tap(display::Point{225, 150});
    ASSERT_TRUE(stepUntil([] { return Game::ActiveScene.has_value(); }));
    EXPECT_EQ(frameCount() - loaded, 180);
    EXPECT_EQ(Game::ActiveScene, SceneId::Title);
    EXPECT_FALSE(Game::sceneLogo);
    EXPECT_FALSE(find("lomaruintro_"));
}

TEST_F(Boot, ALogoWhoseArtLoadsInTenFramesAsksForTheTitle190FramesAfterItWasAdded) {
    enter(SceneId::Title);
    const TitleScene* title = Game::sceneTitle;
    // The count runs from the frame after the logo is added; its art begins to load nine frames later and
    // loads within the tenth.
    auto* logo = title->parent()->add<LomaruLogoScene>();
    step(9);
    logo->LoadScene();
    const long long added = frameCount() - 9;
    ASSERT_TRUE(stepUntil([&] { return find("lomaruintro_"); }));
    ASSERT_EQ(frameCount() - added, 10);

    // The old title is only compared by address here, because the switch disposes of it. The new
    // one is due 10 frames of loading plus 180 of showing after the logo was added.
    ASSERT_TRUE(stepUntil([&] { return Game::sceneTitle != title; }));
    EXPECT_EQ(frameCount() - added, 190);
    logo->dispose();
}

TEST_F(Boot, TheLogoDoesNotWaitForTheSounds) {
    launch();
    ASSERT_TRUE(stepUntil([] { return Game::sceneLogo != nullptr; }));
    EXPECT_FALSE(GameDB.bgmManager || GameDB.sfxManager) << "the music is bigger, so it should come later";

    ASSERT_TRUE(stepUntil([] { return GameDB.sfxManager != nullptr; }));
    const SoundManager* music = GameDB.bgmManager.get();
    const SoundManager* effects = GameDB.sfxManager.get();
    // Once the effects are there the music must be too, so the effects are not the first to
    // arrive.
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->soundIsAdded("bgm_combotime") && !music->soundIsAdded("sfx_zu"));
    EXPECT_TRUE(effects->soundIsAdded("sfx_zu") && !effects->soundIsAdded("bgm_menu"));
    step(200);
    // The managers must be the same objects 200 frames later, which shows that they are not built
    // again.
    EXPECT_TRUE(GameDB.bgmManager.get() == music && GameDB.sfxManager.get() == effects);
}

TEST_F(Boot, ThePicturesThatTheLogoWaitsForAreThoseThatMayBeUnpackedAhead) {
    launch();
    ASSERT_TRUE(stepUntil([&] { return find("lomaruintro_"); }));
    // Paths are normalised because the two lists may spell one file differently, as in a/./b and
    // a/b. The order of the files still counts.
    const auto normal = [](const std::vector<std::filesystem::path>& files) {
        std::vector<std::filesystem::path> normalFiles;
        for (const std::filesystem::path& file : files) normalFiles.push_back(file.lexically_normal());
        return normalFiles;
    };
    EXPECT_EQ(normal(renderer.loaded), normal(Brakko::firstPictures(BRAKKO_ASSET_DIR)));
}

TEST_F(Boot, ASwitchLeavesNothingOfTheOldSceneEvenWhileItLoads) {
    enter(SceneId::Menu);
    Game::sceneMenu->changeScene(SceneId::Level);
    step();
    // The level has had a single frame since it was asked for, so this second switch meets it
    // while it is loading.
    Game::sceneLevel->changeScene(SceneId::Credits);
    step(60);
    EXPECT_EQ(Game::ActiveScene, SceneId::Credits);
    EXPECT_FALSE(Game::sceneMenu || Game::sceneLevel);
    EXPECT_FALSE(find<Scene>());
    // A clip, tween or frame handler that the menu or the level left behind would show in these
    // two counts.
    EXPECT_EQ(stage().clock().size(), 0U);
    EXPECT_EQ(stage().frameHandlerCount(), 0U);
}

TEST_F(Boot, EndingTheProgramReleasesEverythingClassWide) {
    // With the services supported their callbacks get set, which gives quitting something to
    // clear.
    services.supportAll();
    enter(SceneId::Title);
    step();
    quit();
    EXPECT_FALSE(Game::sceneTitle || Game::ActiveScene || Game::localcache || GameDB.bgmManager ||
                 GameDB.sfxManager);
    EXPECT_TRUE(Game::assets_sound.empty() && Game::assets_loading.empty() &&
                Game::assets_dailylogin.empty());
    // A callback left here would outlast the program it reports to.
    EXPECT_FALSE(Brakko::AdColony_Available || services.video.notify || services.games.notify);
    EXPECT_FALSE(audio.playing("bgm_menu"));
}

TEST_F(Boot, TheBackgroundIsStillAndSilent) {
    launch();
    app().deactivate();
    step(100);
    EXPECT_FALSE(Game::sceneLogo);
    app().activate();

    enter(SceneId::Title);
    step();
    app().deactivate();
    // The music goes on playing at volume 0 instead of being stopped, so it can resume where it
    // is.
    EXPECT_EQ(audio.playing("bgm_menu")->transform().volume, 0);
    EXPECT_TRUE(GameDB.sfxManager->isMuted());
    app().activate();
    EXPECT_EQ(audio.playing("bgm_menu")->transform().volume, 1);
    EXPECT_FALSE(GameDB.sfxManager->isMuted());
}

TEST_F(Boot, LeavingPausesOnlyARunningStage) {
    enterLevel();
    LevelScene& level = *Game::sceneLevel;
    leaveAndReturn();
    // Before the start there is nothing to pause, so the state is left alone.
    EXPECT_EQ(level.gameState, GameState::PreStart);

    ASSERT_TRUE(waitForStart());
    back();
    // The same departure is tried twice and only this flag differs: with the tutorial unfinished
    // the level runs on, afterwards it pauses.
    GameDB.FIRSTTIMEPLAY_TUTORIAL_FINISHED = false;
    leaveAndReturn();
    EXPECT_EQ(level.gameState, GameState::Start);

    GameDB.FIRSTTIMEPLAY_TUTORIAL_FINISHED = true;
    leaveAndReturn();
    EXPECT_EQ(level.gameState, GameState::Pause);
}

TEST_F(Boot, LeavingDuringTheGameOverZoomDoesNotPause) {
    enterLevel();
    // No input is sent, so the run has to be lost by itself. During the zoom gameState is still
    // Start, which is why that state alone can't decide about pausing.
    ASSERT_TRUE(stepUntil([] { return Game::sceneLevel->inGameOver; }, 20000));
    leaveAndReturn();
    EXPECT_EQ(Game::sceneLevel->gameState, GameState::Start);
}

TEST_F(Boot, BackLeavesOnlyAnIdleMenu) {
    enter(SceneId::Menu);
    // A menu that is still busy would ignore the key for that reason and hide what each flag does.
    ASSERT_TRUE(stepUntil([] { return !Game::sceneMenu->busy(); }));
    for (const auto flag :
         {&MenuScene::changingmenu, &MenuScene::changingpowerup, &MenuScene::characterlevelup,
          &MenuScene::poweruplevelup, &MenuScene::costumeunlocked, &MenuScene::changingmission}) {
        Game::sceneMenu->*flag = true;
        // The key counts as handled even when it has no effect; only a key the game doesn't know
        // returns false.
        EXPECT_TRUE(app().keyPressed(platform::Key::Back));
        ASSERT_TRUE(Game::sceneMenu);
        // Cleared again so that the next flag is tested alone.
        Game::sceneMenu->*flag = false;
    }
    EXPECT_TRUE(app().keyPressed(platform::Key::Home));
    EXPECT_FALSE(app().keyPressed(static_cast<platform::Key>('A')));
    ASSERT_TRUE(Game::sceneMenu);
    back();
    EXPECT_EQ(Game::ActiveScene, SceneId::Title);
}

TEST_F(Boot, TheLoadingTipFadesAndChangesUnseen) {
    enter(SceneId::Title);
    stage().root().add<LoadingScene>()->LoadScene();
    const display::TextField& tip = *find<display::TextField>();
    EXPECT_THAT(tip.text(), testing::StartsWith("Tips : "));

    // The fade repeats every 100 frames: full at 9 and 109, dark from 30 to 39 and again at 130.
    // Frames 230 and 530 are thus dark as well, and there the text may change without being seen.
    const std::map<int, double> alphaAt{{9, 1},    {19, 0.5}, {30, 0},  {39, 0},
                                        {44, 0.5}, {50, 1},   {109, 1}, {130, 0}};
    std::vector<int> changes;
    for (int frame = 1; frame <= 600; ++frame) {
        // Has to be a copy, as the step may replace the text it is compared with.
        const std::string before = tip.text();
        step();
        if (tip.text() != before) changes.push_back(frame);
        if (alphaAt.contains(frame)) {
            EXPECT_NEAR(tip.alpha, alphaAt.at(frame), 1e-9) << frame;
        }
    }
    EXPECT_THAT(changes, testing::ElementsAre(230, 530));
}

TEST(Texts, FitTheirFieldsWithoutShrinking) {
    // Real fonts are needed, since invented widths would say nothing about whether a text fits.
    GameDriver game({.realRenderer = true});
    game.launch();
    // Only the first line of a tip is clear of the loading bar.
    for (const std::string_view tip : TextDB::LOADING_TIPS) {
        EXPECT_EQ(
            display::TextField({390, 18}, tip, {.font = kMyriadPro, .size = 10, .bold = true}).fittedSize(),
            10)
            << tip;
    }
    // Each line that pages somebody is drawn until it has met every name, the longest among them.
    for (int id = 1; id <= TextDB::kNewsCount; ++id) {
        // The number of different lines an id can give: one for each of 19 or 13 names, or a
        // single fixed line. With 19 equally likely names, 2000 draws miss one with a chance of
        // practically zero, and the loop ends as soon as all were met.
        const std::size_t forms = id <= 6 ? 19 : id <= 11 ? 13 : 1;
        std::set<std::string> lines;
        for (int draw = 0; draw < 2000 && lines.size() < forms; ++draw)
            lines.insert(TextDB::getRandomText(id));
        ASSERT_EQ(lines.size(), forms) << id;
        for (const std::string& line : lines) {
            EXPECT_EQ(display::TextField({350, 40}, line, {.font = kNasaliza, .size = 14, .bold = true})
                          .fittedSize(),
                      14)
                << line;
        }
    }
}

} // namespace
} // namespace test
