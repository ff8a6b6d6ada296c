/*
 * Drives the menu's pages by taps and checks what can be seen and touched: which buttons are live,
 * how long a change takes, how a page looks on a later visit, and which texts and marks follow
 * from GameDB. State goes into GameDB, as a rule before the menu is entered, and open() then
 * changes the page and waits until the menu is idle. Where the frames of a change matter, tap()
 * with step() or busyFrames() is used instead. The last test drives a game of its own with the
 * real renderer to measure texts.
 */
#include <map>

#include "MenuFixture.h"
#include "game/database/Progression.h"
#include "game/database/TextDB.h"
#include "game/scenes/menu/Layout.h"

namespace test {
namespace {

using display::Button;
using display::DisplayObject;
using display::Point;
using menu::listOf;

struct Pages : MenuFixture {
    /// With plenty of chips, and signed in.
    static menu::Children buttonsOf(MenuPage page) {
        // The tabs and the escape button stay live on all pages, so the other lists are built on
        // top of this one.
        const MenuScene& s = scene();
        const auto frame = listOf(s.frame.tab, s.frame.btn_escape);
        switch (page) {
            case MenuPage::Home: return frame;
            case MenuPage::Character: return listOf(frame, s.character.btn_hero, s.character.btn_upgrade_on);
            case MenuPage::Customize:
                // The caller has unlocked Zu_Clown, so that costume shows its on key while King
                // and Robin show their off keys. Costumes of other heroes are not listed and
                // therefore must not be live.
                return listOf(frame, s.customize.btn_hero, s.customize.btn_costume_on[Costume::Zu_Default],
                              s.customize.btn_costume_on[Costume::Zu_Clown],
                              s.customize.btn_costume_off[Costume::Zu_King],
                              s.customize.btn_costume_off[Costume::Zu_Robin]);
            case MenuPage::PowerUp: return listOf(frame, s.powerup.btn_powerup, s.powerup.btn_upgrade_on);
            case MenuPage::Setting: return listOf(frame, s.setting.buttons());
        }
        return {};
    }

    // Checks both directions: each expected button is reachable, and no other button is. The
    // centre alone would miss a partial cover, so two opposite corners are probed too, 2 units
    // inside the edge.
    void expectLiveButtons(const menu::Children& expected) {
        for (const DisplayObject* button : expected) {
            const display::Rect area = button->stageBounds();
            for (const Point at :
                 {area.centre(), Point{area.x + 2, area.y + 2}, Point{area.right() - 2, area.bottom() - 2}}) {
                EXPECT_EQ(hit(at), button) << "covered at " << at.x << ", " << at.y;
            }
        }
        for (const Button* button : all<Button>()) {
            // A button that is not hit at its own centre is covered or switched off, so it needs
            // no place in the list.
            if (onTopAt(button) != button) continue;
            EXPECT_THAT(expected, testing::Contains(button)) << button->texture()->name << " is live";
        }
    }

    static int halvesShown(const menu::StatusBar& bar) {
        return static_cast<int>(std::ranges::count_if(bar.children(), &DisplayObject::visible));
    }
};

TEST_F(Pages, EachRaisesOnceWhatItBuiltToSlideWithItAndTheCharacterPageItsTouchAreasToo) {
    enterMenu();
    const MenuScene& s = scene();
    const EnumArray<MenuPage, std::pair<menu::Children, menu::Children>> slidingAndStacking{{
        {s.home.sliding, s.home.stacking()},
        {listOf(s.character.sliding, s.character.btn_hero), s.character.stacking()},
        {s.customize.sliding, s.customize.stacking()},
        {s.powerup.sliding, s.powerup.stacking()},
        {s.setting.sliding, s.setting.stacking()},
    }};
    for (const MenuPage page : kAll<MenuPage>) {
        const auto& [sliding, stacking] = slidingAndStacking[page];
        // The matcher ignores the order but counts repeats, so a child that is missing fails as
        // well as one that is raised twice.
        EXPECT_THAT(stacking, testing::UnorderedElementsAreArray(sliding)) << "page " << numberOf(page);
    }
}

TEST_F(Pages, WhicheverPageCameBeforeOnlyThisPagesButtonsTakeTouches) {
    signIn();
    // Enough chips for the upgrade keys to be in their on state, which buttonsOf() expects.
    GameDB.TOTALCOIN = 500000;
    GameDB.ESCAPECOUNT = 1;
    GameDB.HERO_UNLOCKED[Costume::Zu_Clown] = true;
    enterMenu();
    expectLiveButtons(buttonsOf(MenuPage::Home));

    // The pairs include each page with itself, where the second tap must leave the page as it is.
    for (const MenuPage from : kAll<MenuPage>) {
        for (const MenuPage to : kAll<MenuPage>) {
            SCOPED_TRACE(testing::Message() << "from page " << numberOf(from) << " to " << numberOf(to));
            open(from);
            open(to);
            expectLiveButtons(buttonsOf(to));
        }
    }
}

TEST_F(Pages, AChangeTakesTwentyFramesAndIgnoresTheTabsMeanwhile) {
    enterMenu();
    tap(*scene().frame.tab[MenuPage::Home]);
    EXPECT_FALSE(scene().busy());

    // A tap's last frame is the change's first.
    tap(*scene().frame.tab[MenuPage::Setting]);
    tap(*scene().frame.tab[MenuPage::Character]);
    // One frame of the first tap, two of the second and these 16 make 19. At 0.05 a frame the new
    // page has reached 19 * 0.05 = 0.95, and 0.05 is left of the old one.
    step(16);
    EXPECT_TRUE(scene().changingmenu);
    EXPECT_NEAR(scene().home.panel->alpha, 0.05, 1e-9);
    EXPECT_NEAR(scene().setting.panel->alpha, 0.95, 1e-9);

    // The twentieth frame ends the change, and the page is the one tapped first, as the tap on
    // Character came too early to count.
    step();
    EXPECT_FALSE(scene().busy());
    EXPECT_EQ(scene().prevmenu, MenuPage::Setting);
    // Neither the tap on the open page's own tab nor the one during the change makes a sound.
    EXPECT_EQ(clicks(), 1);
}

TEST_F(Pages, ASecondTourFindsEveryPageAsTheFirstOneLeftIt) {
    enterMenu();
    const auto tour = [this] {
        for (const MenuPage page : {MenuPage::Character, MenuPage::Customize, MenuPage::Setting}) open(page);
        // The page is left with the magnet chosen, so the next visit has a choice to reset.
        open(MenuPage::PowerUp);
        use(scene().powerup.btn_powerup[PowerUp::Magnet]);
        open(MenuPage::Home);
    };
    const auto homeTexts = texts();
    tour();
    // Places are noted after the first tour and compared after the second. A slide that did not
    // return exactly to its start would add its error again on each tour and show up here.
    std::map<const DisplayObject*, Point> places;
    for (const DisplayObject* child : scene().children()) places[child] = {child->x, child->y};

    tour();
    for (const auto& [child, place] : places) {
        EXPECT_NEAR(child->x, place.x, 1e-9);
        EXPECT_NEAR(child->y, place.y, 1e-9);
    }
    EXPECT_THAT(texts(), testing::UnorderedElementsAreArray(homeTexts));
    EXPECT_NEAR(scene().frame.icon_top[MenuPage::Home]->x, 3, 1e-9);
}

TEST_F(Pages, HomeShowsTheActiveCostumeItsStatusAndTheBoughtPowerUps) {
    GameDB.HERO_ACTIVE = Costume::Vo_Gorilla;
    GameDB.HERO_LEVEL[HeroId::Vo] = 10;
    GameDB.POWERUP_LEVEL[PowerUp::Fury] = 3;
    GameDB.POWERUP_LEVEL[PowerUp::Magnet] = 10;
    enterMenu();

    const menu::HomePage& home = scene().home;
    EXPECT_TRUE(find("menu_home_portrait_gorilla"));
    EXPECT_EQ(std::ranges::count_if(home.portrait, &DisplayObject::visible), 1);
    EXPECT_TRUE(home.weapon[HeroId::Vo]->visible);
    EXPECT_EQ(halvesShown(home.heart), 11);
    EXPECT_EQ(halvesShown(home.star), 7);
    EXPECT_TRUE(home.heart.half[5]->visible);
    // The test gives the shield no level, so this is what a new game already owns. Level 3 shows
    // its number, and level 10 shows the max sign instead.
    EXPECT_FALSE(home.powerup[PowerUp::Shield].empty->visible);
    EXPECT_TRUE(showsText("3"));
    EXPECT_FALSE(home.powerup[PowerUp::Fury].max->visible);
    EXPECT_TRUE(home.powerup[PowerUp::Magnet].max->visible);
}

TEST_F(Pages, ATabIsMarkedOnceItsCheapestOfferIsAffordable) {
    GameDB.ESCAPECOUNT = 1;
    enterMenu();
    for (const auto& [page, price] :
         {std::pair{MenuPage::PowerUp, 300}, {MenuPage::Character, 1000}, {MenuPage::Customize, 50000}}) {
        // One chip below the price and the price itself, so an offer that costs exactly the
        // balance counts as affordable.
        for (const int balance : {price - 1, price}) {
            GameDB.TOTALCOIN = balance;
            scene().refreshTotalCoin();
            EXPECT_EQ(scene().frame.icon_exclamation[page]->visible, balance == price) << balance;
        }
    }
    // The balance is still the 50000 of the last round, so the mark can go out only because no
    // hero has a level left to buy.
    GameDB.HERO_LEVEL = {{10, 10, 10}};
    scene().refreshTotalCoin();
    EXPECT_FALSE(scene().frame.icon_exclamation[MenuPage::Character]->visible);
}

TEST_F(Pages, ThePowerUpPageAlwaysOpensOnTheShieldAndCrossFadesToAnotherChoice) {
    enterMenu();
    const menu::PowerUpPage& page = scene().powerup;
    for (int visit = 0; visit < 2; ++visit) {
        // The 20 frames of the page change are followed by 21 of the cross-fade to the shield. The
        // second visit takes as long, although another power-up was chosen before the page was
        // left.
        EXPECT_EQ(busyFrames(scene().frame.tab[MenuPage::PowerUp]), 20 + 21);
        EXPECT_TRUE(showsText("Invulnerable for 10 s"));
        const int clicksBefore = clicks();
        // The shield is chosen already, so this tap must do nothing, not even click.
        use(page.btn_powerup[PowerUp::Shield]);
        EXPECT_EQ(clicks(), clicksBefore);

        EXPECT_EQ(busyFrames(page.btn_powerup[PowerUp::ScoreBooster]), 21);
        EXPECT_TRUE(showsText("Higher score gained for 12 s"));
        EXPECT_FALSE(showsText("Invulnerable for 10 s"));
        // The selection mark has to have moved as well: it must enclose the centre of the new
        // cell.
        EXPECT_TRUE(page.select_powerup->stageBounds().contains(
            page.cell[PowerUp::ScoreBooster].empty->stageBounds().centre()));
        open(MenuPage::Home);
    }
}

TEST_F(Pages, TheCostumeLockDoesNotOutstayItsPage) {
    enterMenu();
    open(MenuPage::Customize);
    // The lock is confirmed to be showing right before the page is left, otherwise its absence
    // later would prove nothing.
    tap("btn_customize_king_off");
    EXPECT_TRUE(find("costume_locked"));
    open(MenuPage::Setting);
    EXPECT_FALSE(find("costume_locked"));
}

TEST_F(Pages, TheTipsGoRoundInBothDirections) {
    enterMenu();
    open(MenuPage::Setting);
    const menu::SettingPage& setting = scene().setting;

    // From the first tip, left wraps round to the seventh. The first tap to the right in the loop
    // then wraps back to the first, so `page` is also the index of the tip shown.
    tap(*setting.btn_blue_arrow_left);
    EXPECT_TRUE(showsText("7 / 7"));
    EXPECT_TRUE(find("teleporter"));

    const std::array pictures{3, 1, 1, 1, 2, 4, 1};
    for (std::size_t page = 0; page < pictures.size(); ++page) {
        tap(*setting.btn_blue_arrow_right);
        for (std::size_t tip = 0; tip < pictures.size(); ++tip) {
            EXPECT_EQ(showsText(TextDB::MENU_HELP[tip]), tip == page);
        }
        EXPECT_EQ(std::ranges::count_if(setting.pictures(), &DisplayObject::visible), pictures[page]);
        // The running hero belongs to the third tip, and its animation must stop while other tips
        // are shown.
        EXPECT_EQ(setting.run[HeroId::Vo]->isPlaying(), page == 2);
    }
}

TEST_F(Pages, TheSwitchesSetOneVolumeEachAndLightUp) {
    enterMenu();
    open(MenuPage::Setting);
    const auto& [musicOff, soundOff, musicOn, soundOn] = scene().setting.lamp;

    // The click sounds with the tap itself, so its volume of 1 shows that the music switch leaves
    // the sounds alone.
    tap(*musicOff);
    EXPECT_EQ(audio.playing("bgm_menu")->transform().volume, 0);
    EXPECT_EQ(audio.playing("sfx_click")->transform().volume, 1);
    EXPECT_TRUE(musicOff->visible && soundOn->visible);

    tap(*musicOn);
    tap(*soundOff);
    EXPECT_EQ(audio.playing("bgm_menu")->transform().volume, 1);
    EXPECT_EQ(audio.playing("sfx_click")->transform().volume, 0);
    EXPECT_TRUE(musicOn->visible && soundOff->visible);
    EXPECT_FALSE(musicOff->visible || soundOn->visible);
}

TEST_F(Pages, TheTextsThatTheBuildLeavesAreWrittenBeforeTheyCanBeSeen) {
    // The buy keys' price is left out: it lies beneath Equip until a locked costume has written it.
    const std::vector<std::string> built{"YOU RECEIVED 20000 BONUS CHIPS",
                                         "CHARITABLE I",
                                         "Let-off 20 scientist in single escape",
                                         "LEVEL 1",
                                         "LEVEL UP 20000",
                                         "LV MAX",
                                         "Invulnerable for 10s",
                                         "Brakko 200 times to unlock",
                                         "Progress : 199 / 200",
                                         "BOTTOM",
                                         "RIGHT",
                                         "TOP",
                                         "1 / 10",
                                         std::string(TextDB::TUTORIAL_SEQUENCE_INTRO_1)};
    // Starts something with a tap and looks at the visible texts in each frame until the menu is
    // idle, at most 300. A check at the end alone would miss a text that shows only during a slide
    // or a fade.
    const auto watch = [&](const DisplayObject* control) {
        tap(*control);
        ASSERT_TRUE(stepUntil(
            [&] {
                for (const std::string& text : texts())
                    EXPECT_THAT(built, testing::Not(testing::Contains(text)));
                return !scene().busy();
            },
            300));
    };

    GameDB.ESCAPECOUNT = 2;
    enterWithResults({{true, false, true}});
    // Home is open already, so this tap changes no page. It serves to watch the results, which are
    // still running, to their end.
    watch(scene().frame.tab[MenuPage::Home]);
    for (const MenuPage page :
         {MenuPage::Character, MenuPage::PowerUp, MenuPage::Customize, MenuPage::Setting}) {
        watch(scene().frame.tab[page]);
    }
    // A second visit, since the page then opens with texts that the first one has written. The
    // choice of Fury after it brings in the text of a power-up that is still locked.
    watch(scene().frame.tab[MenuPage::PowerUp]);
    watch(scene().powerup.btn_powerup[PowerUp::Fury]);
    EXPECT_TRUE(showsText("Brakko 4 times to unlock"));
    watch(scene().frame.tab[MenuPage::Customize]);
    // The tap on a locked costume writes that costume's own name and price into the shared texts.
    watch(scene().customize.btn_costume_off[Costume::Zu_Robin]);
    EXPECT_TRUE(showsText("ROBIN ZU"));
}

TEST_F(Pages, TheServiceButtonsAppearOnlyForAPlayerWhoIsSignedIn) {
    services.games.supported = true;
    enterMenu();
    open(MenuPage::Setting);
    EXPECT_FALSE(find("btn_achievement"));

    services.games.isSignedIn = true;
    // The sign-in came while the page was open, so the page is left and opened again before the
    // buttons are expected.
    open(MenuPage::Home);
    open(MenuPage::Setting);
    tap("btn_achievement");
    tap("btn_leaderboard");
    EXPECT_EQ(services.count("games.showAchievements"), 1);
    EXPECT_EQ(services.count("games.showLeaderboard " + serviceSettings.scoreLeaderboard), 1);
}

TEST(MenuTexts, FitTheirFieldsAtTheirLongestValuesWithoutShrinking) {
    // Measuring needs real letter widths, so this test does without the fixture and creates its
    // own driver with the real renderer.
    GameDriver game({.realRenderer = true});
    game.launch();
    GameDB.TOTALCOIN = 9999999;
    // Set before the menu is entered, because the names and specials below are measured as the
    // menu has written them. Level 9 is the last one with an upgrade still to buy.
    for (int& level : GameDB.HERO_LEVEL) level = 9;
    game.enter(SceneId::Menu);
    MenuScene& menu = *Game::sceneMenu;
    const auto fits = [](display::TextField* field, const menu::TextSpot& spot, std::string_view value) {
        // Compares the size chosen for the value with that of a lone letter in the same box and
        // style. A smaller size means that the text had to shrink.
        field->setText(value);
        // A single letter is never shrunk.
        EXPECT_EQ(field->fittedSize(), display::TextField(spot.box, "I", spot.style).fittedSize()) << value;
    };

    namespace place = menu::layout;
    fits(menu.frame.textfield_bonuscoin, place::frame::kBonusNotice, "YOU RECEIVED 9999999 CHIPS");
    // The largest 32-bit int, so no balance above zero can be longer.
    fits(menu.frame.textfield_totalcoin, place::frame::kTotalCoin, "2147483647");
    for (const auto& kind : Progression::MISSION_TABLE) {
        for (const MissionFacts& mission : kind) {
            fits(menu.home.mission[Risk::Lowrisk].title, place::home::kTitle, mission.NAME);
            fits(menu.home.mission[Risk::Lowrisk].description, place::home::kDescription, mission.DESC);
        }
    }
    // The highest of the three rewards, which are 250, 800 and 2000.
    fits(menu.home.mission[Risk::Lowrisk].reward_number, place::home::kRewardNumber, "2000");
    // Each tip is tried in both the bottom and the right field, so it fits whichever of them shows
    // it.
    for (const std::string_view tip : TextDB::MENU_HELP) {
        fits(menu.setting.help_bottom, place::setting::kBottomText, tip);
        fits(menu.setting.help_right, place::setting::kRightText, tip);
    }
    for (const HeroId hero : kAll<HeroId>) {
        fits(menu.character.special_locked[hero], place::character::kSpecial,
             menu.character.special_locked[hero]->text());
        fits(menu.character.special[hero], place::character::kSpecial, menu.character.special[hero]->text());
        fits(menu.character.name[hero], place::character::kName, menu.character.name[hero]->text());
    }
    for (const Costume costume : kAll<Costume>) {
        fits(menu.customize.texts[costume][0], place::customize::kTitle,
             menu.customize.texts[costume][0]->text());
    }
    // The unlock texts are written as the page shows each power-up at level 0.
    game.tap(*menu.frame.tab[MenuPage::PowerUp]);
    // Each power-up has to be chosen in turn and its cross-fade awaited, since its text is not
    // there to be measured before that.
    for (const PowerUp type : kAll<PowerUp>) {
        game.tap(*menu.powerup.btn_powerup[type]);
        ASSERT_TRUE(game.stepUntil([&] { return !menu.busy(); }, 300));
        const menu::PowerUpDetail& detail = menu.powerup.detail[type];
        fits(detail.unlock, place::powerup::kUnlock, detail.unlock->text());
        fits(detail.unlock_progress, place::powerup::kUnlockProgress, detail.unlock_progress->text());
    }
}

} // namespace
} // namespace test
