/*
 * Plays through the buying pages of the menu and checks what a purchase does to the balance, the
 * stored record, the sounds and the texts. A test writes its starting progress into GameDB, lets
 * visit open a page with a given balance, and then presses buttons through the fixture. GameDB is
 * the live state and saved() the stored one, so the two are checked separately. Several tests are
 * about presses that must buy nothing, because they were held too long or the offer changed
 * meanwhile.
 */
#include "MenuFixture.h"

namespace test {
namespace {

using testing::IsSupersetOf;

struct Shop : MenuFixture {
    void visit(MenuPage page, int chips) {
        // The balance is set before the menu is entered, so the page is first drawn with it.
        GameDB.TOTALCOIN = chips;
        enterMenu();
        open(page);
    }

    static const display::Button* buyButtonOf(MenuPage page) {
        if (page == MenuPage::Character) return scene().character.btn_upgrade_on;
        return page == MenuPage::PowerUp ? scene().powerup.btn_upgrade_on : scene().customize.btn_buy_on;
    }
};

TEST_F(Shop, AHeroLevelCostsItsPriceIsSavedAndShowsTheNextPrice) {
    GameDB.HERO_LEVEL[HeroId::Ka] = 4;
    visit(MenuPage::Character, 20000);
    const menu::CharacterPage& page = scene().character;
    tap(*page.btn_hero[HeroId::Ka]);
    EXPECT_THAT(texts(), IsSupersetOf({"KA", "Level 4", "LEVEL UP 20000", "UNLOCKED AT LEVEL 5"}));

    tap(*page.btn_upgrade_on);
    EXPECT_EQ(saved().TOTALCOIN, 0);
    EXPECT_EQ(saved().HERO_LEVEL, (EnumArray<HeroId, int>{{0, 0, 5}}));
    EXPECT_EQ(audio.timesPlayed("sfx_levelup"), 1);
    // The effect of the purchase is still running, since nothing has settled yet, so this tap on
    // another hero must change nothing.
    tap(*page.btn_hero[HeroId::Zu]);
    EXPECT_EQ(GameDB.HERO_ACTIVE, Costume::Ka_Default) << "the heroes wait for the effect";

    settle();
    EXPECT_THAT(texts(), IsSupersetOf({"Level 5", "LEVEL UP 30000", "ARMY OF CAT"}));
    EXPECT_NEAR(page.textfield_level->alpha, 1, 1e-9);
    // The next level costs 30000 and the balance is 0, so this press must leave the level at 5.
    use(page.btn_upgrade_on);
    EXPECT_EQ(GameDB.HERO_LEVEL[HeroId::Ka], 5);
}

TEST_F(Shop, AHeroStopsAtLevelTen) {
    GameDB.HERO_LEVEL[HeroId::Zu] = 8;
    visit(MenuPage::Character, 1000000);
    // Two presses take Zu from 8 to 10 for 140000 together. The third must cost nothing, which
    // leaves 1000000 - 140000 = 860000.
    for (int i = 0; i < 3; ++i) use(scene().character.btn_upgrade_on);
    EXPECT_EQ(GameDB.HERO_LEVEL[HeroId::Zu], 10);
    EXPECT_EQ(GameDB.TOTALCOIN, 860000);
    EXPECT_EQ(scene().character.btn_upgrade_off->label()->text(), "");
}

TEST_F(Shop, APowerUpIsWithheldUntilItsRequirementIsMet) {
    // Each counter is short of its requirement: 3 of 4, 12499 of 12500 and 7 of 400. The 20000
    // chips cover the prices shown, 300 and 1000, so a refusal there cannot come from the balance.
    GameDB.ESCAPECOUNT = 3;
    GameDB.CHIPCOUNT = 12499;
    GameDB.KILLCOUNT = 7;
    visit(MenuPage::PowerUp, 20000);
    EXPECT_TRUE(find("btn_levelup_on"));

    struct Case {
        PowerUp type;
        std::vector<std::string> texts;
    };
    for (const Case& c : {
             Case{PowerUp::Fury, {"Brakko 4 times to unlock", "Progress : 3/4", "Lv 0", "300"}},
             {PowerUp::Magnet, {"Reach 12500 chips to unlock", "Progress : 12499/12500"}},
             {PowerUp::DeadlyBullet, {"Instant KO for each hit chance 0%", "Progress : 7/400", "1000"}},
         }) {
        use(scene().powerup.btn_powerup[c.type]);
        EXPECT_THAT(texts(), IsSupersetOf(c.texts));
        EXPECT_FALSE(showsText("SHIELD"));
        use(scene().powerup.btn_upgrade_on);
        EXPECT_EQ(GameDB.TOTALCOIN, 20000);
    }
}

TEST_F(Shop, APowerUpClimbsToItsTopLevelAndEarnsTheAchievementOnTheWay) {
    signIn();
    // With the others at 5, the achievement depends on DeadlyBullet alone, and a KILLCOUNT of 400
    // just meets its requirement.
    std::ranges::fill(GameDB.POWERUP_LEVEL, 5);
    GameDB.POWERUP_LEVEL[PowerUp::DeadlyBullet] = 0;
    GameDB.KILLCOUNT = 400;
    visit(MenuPage::PowerUp, 100000);
    const menu::PowerUpPage& page = scene().powerup;
    const menu::Badge& cell = page.cell[PowerUp::DeadlyBullet];
    use(page.btn_powerup[PowerUp::DeadlyBullet]);
    EXPECT_FALSE(cell.empty->visible);

    for (int i = 0; i < 3; ++i) use(page.btn_upgrade_on);
    // Each level adds 1.5 points to the chance: 3 x 1.5 = 4.5 here, and 10 x 1.5 = 15 at the top.
    // These three levels cost 100000 - 93500 = 6500 chips.
    EXPECT_THAT(texts(), IsSupersetOf({"Lv 3", "3", "Instant KO for each hit chance 4.5%", "4500"}));
    EXPECT_TRUE(cell.empty->visible);
    EXPECT_EQ(saved().TOTALCOIN, 93500);
    EXPECT_EQ(saved().POWERUP_LEVEL[PowerUp::DeadlyBullet], 3);

    // The fourth level is still too low for the achievement; the fifth earns it.
    use(page.btn_upgrade_on);
    EXPECT_EQ(services.unlocked(Achievement::AllPowerUpsLevel5), 0);
    use(page.btn_upgrade_on);
    EXPECT_EQ(services.unlocked(Achievement::AllPowerUpsLevel5), 1);

    for (int i = 0; i < 5; ++i) use(page.btn_upgrade_on);
    EXPECT_THAT(texts(), IsSupersetOf({"Lv Max", "Max level!", "---", "Instant KO for each hit chance 15%"}));
    EXPECT_TRUE(cell.max->visible);
    EXPECT_FALSE(page.btn_upgrade_on->visible);
    EXPECT_EQ(GameDB.TOTALCOIN, 9500);
}

TEST_F(Shop, ACostumeIsBoughtWithItsExactPriceAndWornAfterTheNextSaveAndARestart) {
    visit(MenuPage::Customize, 79999);
    const menu::CustomizePage& page = scene().customize;
    tap(*page.btn_hero[HeroId::Vo]);
    tap("btn_customize_lion_off");
    EXPECT_THAT(texts(), IsSupersetOf({"LION VO", "HEALTH + 3", "POWER + 1", "Cost : 80000"}));
    // With one chip too few, btn_buy_off lies on top at the spot of btn_buy_on.
    EXPECT_EQ(onTopAt(page.btn_buy_on), page.btn_buy_off);
    EXPECT_FALSE(page.run[Costume::Vo_Lion]->visible);

    // This changes the balance without telling the page, so the costume is tapped again to renew
    // the offer with 80000 chips.
    ++GameDB.TOTALCOIN;
    tap("btn_customize_lion_off");
    use(page.btn_buy_on);
    EXPECT_EQ(GameDB.HERO_ACTIVE, Costume::Vo_Lion);
    EXPECT_TRUE(page.run[Costume::Vo_Lion]->isPlaying());
    EXPECT_EQ(onTopAt(page.btn_buy_on), page.btn_equiped_on);
    EXPECT_EQ(saved().TOTALCOIN, 0);
    EXPECT_TRUE(saved().HERO_UNLOCKED[Costume::Vo_Lion]);

    // The launch starts the game over, so the worn costume must be stored before it to come back.
    saveToLocalcache();
    launch();
    enterMenu();
    open(MenuPage::Customize);
    EXPECT_TRUE(showsText("LION VO"));
    EXPECT_EQ(scene().customize.icon_equiped->x, scene().customize.btn_costume_on[Costume::Vo_Lion]->x);
}

TEST_F(Shop, OnlyTheLastCostumeEarnsTheAchievement) {
    signIn();
    std::ranges::fill(GameDB.HERO_UNLOCKED, true);
    GameDB.HERO_UNLOCKED[Costume::Zu_King] = GameDB.HERO_UNLOCKED[Costume::Zu_Robin] = false;
    visit(MenuPage::Customize, 200000);

    tap("btn_customize_king_off");
    use(scene().customize.btn_buy_on);
    EXPECT_EQ(services.unlocked(Achievement::AllCostumes), 0);
    tap("btn_customize_robin_off");
    use(scene().customize.btn_buy_on);
    EXPECT_EQ(services.unlocked(Achievement::AllCostumes), 1);
}

TEST_F(Shop, EachHeroKeepsItsCostumeUntilTheCharacterPageChoosesItAnew) {
    GameDB.HERO_UNLOCKED[Costume::Ka_Police] = true;
    visit(MenuPage::Customize, 50000);
    const menu::CustomizePage& page = scene().customize;

    tap(*page.btn_hero[HeroId::Ka]);
    // Tapping an owned costume does not put it on; HERO_ACTIVE changes with btn_equip.
    tap("btn_customize_police_on");
    EXPECT_EQ(GameDB.HERO_ACTIVE, Costume::Ka_Default);
    tap("btn_equip");
    tap(*page.btn_hero[HeroId::Zu]);
    EXPECT_EQ(GameDB.HERO_ACTIVE, Costume::Zu_Default);
    tap(*page.btn_hero[HeroId::Ka]);
    EXPECT_EQ(GameDB.HERO_ACTIVE, Costume::Ka_Police);
    EXPECT_EQ(GameDB.TOTALCOIN, 50000);

    open(MenuPage::Character);
    tap(*scene().character.btn_hero[HeroId::Ka]);
    open(MenuPage::Customize);
    EXPECT_EQ(GameDB.HERO_ACTIVE, Costume::Ka_Default);
}

TEST_F(Shop, AHeldPressDoesNotBuyAnOwnedCostumeAgain) {
    GameDB.HERO_UNLOCKED[Costume::Zu_Clown] = true;
    visit(MenuPage::Customize, 80000);
    tap("btn_customize_king_off");

    hold(scene().customize.btn_buy_on);
    tap("btn_customize_clown_on");
    // If the buy button were hidden by now, the test could pass without showing anything about the
    // held press.
    ASSERT_TRUE(scene().customize.btn_buy_on->visible);
    letGo();
    EXPECT_EQ(GameDB.TOTALCOIN, 80000);
    EXPECT_FALSE(scene().busy());
}

TEST_F(Shop, APressHeldAcrossAPageChangeBuysNothingEvenIfItsButtonShowsAgain) {
    visit(MenuPage::Character, 1000);
    hold(scene().character.btn_upgrade_on);
    open(MenuPage::Setting);
    // Showing the button by hand rules out its being hidden as the reason why the release buys
    // nothing.
    scene().character.btn_upgrade_on->visible = true;
    letGo();
    EXPECT_EQ(GameDB.TOTALCOIN, 1000);
}

TEST_F(Shop, AButtonThatIsStillShowingBuysNothingOnceItsOfferNoLongerHolds) {
    struct Case {
        const char* why;
        MenuPage page;
        void (*change)();
    };
    const auto spendChips = [] { GameDB.TOTALCOIN = 299; };
    for (const Case& c : {
             Case{"chips for a hero", MenuPage::Character, spendChips},
             {"chips for a power-up", MenuPage::PowerUp, spendChips},
             {"chips for a costume", MenuPage::Customize, spendChips},
             {"another price", MenuPage::Character, [] { GameDB.HERO_LEVEL[HeroId::Zu] = 1; }},
             {"a hero's top level", MenuPage::Character, [] { GameDB.HERO_LEVEL[HeroId::Zu] = 10; }},
             {"a power-up's top level", MenuPage::PowerUp,
              [] { GameDB.POWERUP_LEVEL[PowerUp::Shield] = 10; }},
             {"the requirement", MenuPage::PowerUp, [] { GameDB.ESCAPECOUNT = 0; }},
         }) {
        SCOPED_TRACE(c.why);
        // A launch for each case keeps its changes out of the next one. ESCAPECOUNT 1 meets the
        // requirement that the last case takes away again.
        launch();
        GameDB.ESCAPECOUNT = 1;
        visit(c.page, 50000);
        if (c.page == MenuPage::Customize) tap("btn_customize_clown_off");
        const display::Button* button = buyButtonOf(c.page);
        ASSERT_EQ(onTopAt(button), button);

        c.change();
        // The copy is taken after the change, so that only the press can make a difference.
        // Comparing as SavedProgress leaves out whatever else GameDB holds.
        const SavedProgress before = GameDB;
        use(button);
        EXPECT_EQ(static_cast<const SavedProgress&>(GameDB), before);
    }
}

TEST_F(Shop, EachPurchaseKeepsTheMenuBusyUntilItsEffectEnds) {
    GameDB.ESCAPECOUNT = 1;
    for (const auto& [page, frames] :
         {std::pair{MenuPage::Character, 28}, {MenuPage::PowerUp, 28}, {MenuPage::Customize, 39}}) {
        visit(page, 50000);
        if (page == MenuPage::Customize) tap("btn_customize_clown_off");
        EXPECT_EQ(busyFrames(buyButtonOf(page)), frames);
    }
    // The two level-ups share one sound, while the costume has its own.
    EXPECT_EQ(audio.timesPlayed("sfx_levelup"), 2);
    EXPECT_EQ(audio.timesPlayed("sfx_buycostume"), 1);
}

} // namespace
} // namespace test
