#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include "game/scenes/Scene.h"
#include "game/scenes/menu/MenuTree.h"
#include "platform/Services.h"

namespace game {

class LoadingScene;

namespace menu {
/// The steps of the menu's tutorial, in order.
GAME_IDS(TutorialStep, Home1, Home2, Character1, Character2, Customize1, Customize2, PowerUp1, PowerUp2);
} // namespace menu

/// The scene between escapes: five pages, the shop, the missions' results and the stage select. Its whole
/// tree is built once; after that, pages and pop-ups only change in visibility, alpha and stacking.
class MenuScene : public Scene {
public:
    using TutorialStep = menu::TutorialStep;

    /// Emptied whenever a menu is torn down.
    static inline display::AssetManager assets_menu;

    /// The busy flags. Each marks one running animation.
    bool changingmenu = false;
    bool changingpowerup = false;
    bool characterlevelup = false;
    bool poweruplevelup = false;
    bool costumeunlocked = false;
    bool changingmission = false;

    bool LoadingDone = false;
    /// The page shown; during a change, the one that is leaving.
    MenuPage prevmenu = MenuPage::Home;

    // The children are null until the art has loaded.
    menu::Offers offers;
    menu::StageSelect selectstage;
    menu::Frame frame;
    menu::HomePage home;
    menu::CharacterPage character;
    menu::PowerUpPage powerup;
    menu::SettingPage setting;
    menu::EffectClips effects;
    menu::CustomizePage customize;
    EnumArray<Risk, menu::Stamps> stamps;
    menu::TutorialBox tutorial;

    MenuScene();

    void LoadScene() override;

    bool busy() const;
    /// The tutorial is over and nothing is animating. Most buttons and the Back key wait for this.
    bool idle() const;

    /// Rewrites the balance and the tabs' marks. Does nothing while the menu is loading.
    void refreshTotalCoin();
    void facebookShareDialog();

protected:
    void onEnterFrame() override;
    void onButtonClick(const display::Button& button) override;
    void onTouch(const display::TouchEvent& touch) override;
    void onDisposed() override;

private:
    class Builder;

    /// What must hold for a button to act at all.
    enum class Guard { None, NotBusy, TutorialFinished, NoHeroLevellingUp, NoCostumeUnlocking, Idle };

    enum class Wording { Selection, LevelUp };

    struct Action {
        Guard guard;
        std::function<void()> run;
    };

    // MenuScene.cpp
    void disposeLoadingScene();
    void Initialize();
    void drawScreen();
    void countEscape();
    void startFirstPlay();

    // Buttons.cpp
    void bindButtons();
    void bindOverlayButtons();
    void bindShopButtons();
    void bindSettingButtons();
    void bind(const display::Button* button, Guard guard, std::function<void()> run);
    bool passes(Guard guard) const;
    bool underOverlay(const display::Button& button) const;
    void HideAllButton();
    static void click();

    // Frame.cpp
    void drawFrame();
    void refreshExclamationMark();

    // PageChange.cpp
    void openPage(MenuPage page);
    void initializePage(MenuPage page);
    menu::Children stackingOf(MenuPage page) const;
    const menu::Children& slidingOf(MenuPage page) const;
    void stepPage(MenuPage page, double step);
    void animateChangeMenu();
    void depart(MenuPage page);
    void arrive(MenuPage page);
    void showTouchAreas(MenuPage page);
    void finishArrival(MenuPage page);

    // HomePage.cpp
    void drawHomePage();
    void drawMissionTexts();
    void InitializeActiveMenuHome();
    void refreshStatusHeartPowerHome();
    void refreshCoinBar();
    void setNewMission();
    void showMission();

    // CharacterPage.cpp
    void drawCharacterPage();
    void drawHeroTexts();
    void InitializeActiveMenuCharacter();
    void refreshStatusHeartPowerCharacter();
    void refreshHeroLevel();
    void chooseHero(HeroId hero);

    // CustomizePage.cpp
    void drawCustomizePage();
    void drawPreviews();
    void InitializeActiveMenuCustomize();
    void refreshActiveMenuCustomize();
    void showWardrobe(HeroId hero);
    void showPreview(Costume preview);
    void chooseCustomizeHero(HeroId hero);
    void previewCostume(Costume costume);
    void equipCostume();

    // PowerUpPage.cpp
    void drawPowerUpPage();
    void InitializeActiveMenuPowerUp();
    void selectPowerUp(PowerUp type);
    void refreshMenuPowerUp(PowerUp type);
    void animateChangePowerUp();

    // PowerUpDetails.cpp
    void drawPowerUpDetail(PowerUp type);
    void resetPowerUpDetail(PowerUp type);
    void writePowerUpDetail(PowerUp type, Wording wording);
    void refreshPowerUpRequirement();

    // SettingPage.cpp
    void drawSettingPage();
    void drawTipsPictures();
    void InitializeActiveMenuSetting();
    void refreshTipsPage();
    void turnTipsPage(int step);
    void pressSwitch(std::size_t index);

    // Shop.cpp
    /// A price of 0 means that there is nothing to buy.
    static bool affordable(int price);
    static bool unlocked(PowerUp type);
    void CheckCanUpgradeCharacter();
    void CheckCanUpgradePowerUp();
    void CheckCanBuyCostume();
    bool onOffer(MenuPage page, int price) const;
    void charge(int price);
    void buyHeroLevel();
    void buyPowerUpLevel();
    void buyCostume();
    void UpgradeHero(HeroId hero);
    void UpgradePowerUp(PowerUp type);

    // PurchaseEffects.cpp
    void drawEffectClips();
    void startCostumeUnlock();
    void startHeroLevelUp();
    void startPowerUpLevelUp(PowerUp type);
    void animateLevelUp();
    void animateCostumeUnlock();
    void animateHeroLevelUp();
    void animatePowerUpLevelUp();
    void fadeInPowerUpLevel(PowerUp type);

    // MissionResults.cpp
    void drawStamps();
    void setChangeMission();
    void animateChangeMission();
    void animateStamp(Risk slot);
    void fadeMissionRow(Risk slot, int count);
    void finishChangeMission();
    void setBonusChip();
    void animateBonusCoin();
    void animateCoinBar();

    // StageSelect.cpp
    void drawStageSelect();
    void showSelectStage();
    void hideSelectStage();
    void setStage(StageId stage);
    void refreshStageSelected();
    void chooseStage(StageId stage);
    void startEscape();

    // Offers.cpp
    void drawOffers();
    void checkHTTP(bool available);
    void CheckVideoAds();
    void showBtnAds();
    void hideBtnAds();
    void showVideoAdsMenu();
    void hideVideoAdsMenu();
    void showFacebookMenu();
    void hideFacebookMenu();
    void playOfferedVideo();
    void loginFacebookShare();
    void TwitterShare();
    platform::ShareListener shareReward();

    // Tutorial.cpp
    void drawTutorialBox();
    void showTutorialSequence(TutorialStep step);
    void setNextTutorialSequence();
    void hideTutorialBox();
    bool tutorialPointsAt(MenuPage page) const;
    void animateTutorial();

    LoadingScene* sceneLoading = nullptr;
    std::unordered_map<const display::Button*, Action> actions_;

    std::shared_ptr<platform::ReachabilityMonitor> monitor;
    bool internet_available = false;
    bool monitor_running = false;

    /// The page that is arriving.
    std::optional<MenuPage> nextmenu;
    int countertime_changemenu = 0;

    std::optional<PowerUp> menu_powerup_active_powerup;
    /// The power-up whose details are shown, and the one whose details are fading in.
    std::optional<PowerUp> prevpowerup;
    std::optional<PowerUp> nextpowerup;
    int countertime_changepowerup = 0;

    int countertime_changemission = 0;
    int countertime_textfield_bonuscoin = 0;
    /// The multiplier experience that is still to be added.
    int coinxp = 0;
    int countertime_coinxp = 0;

    StageId stageselected = StageId::Stage_1;
    /// The price that the last of the three shop checks found.
    int upgradecost = 0;
    int menu_setting_tipspage = 1;

    std::optional<TutorialStep> tutorial_sequence;
    bool inTutorial = false;
    int countertime_inTutorial = 0;
    int countertime_TutorialArrow = 0;
};

} // namespace game
