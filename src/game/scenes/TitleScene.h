#pragma once

#include <array>

#include "game/scenes/LoadingScene.h"
#include "game/scenes/Scene.h"

namespace game {

/// The title screen with its queries. The intro comic comes before it once in each run of the program, and
/// the daily-login chest lies over it once a day.
class TitleScene : public Scene {
public:
    TitleScene();

    /// Until this is set there is no screen, and none of the operations below may be used.
    bool LoadingDone = false;
    /// The sign-in query, its failure message or the quit query is open.
    bool inQuery = false;
    /// Stays set during the fade of a skip.
    bool playintro = false;
    bool skipintro = false;

    void LoadScene() override;
    void Initialize();

    void showTouchScreen();
    void showQueryLogin();
    void hideQueryLogin();
    void showQueryLoginFailed();
    void showQueryExit();
    void hideQueryExit();

    void setPlayIntro();
    /// Starts the fade to the title, or starts it over.
    void setSkipIntro();

    bool showsDailyLogin() const { return bg_dailylogin && bg_dailylogin->visible; }

protected:
    void onEnterFrame() override;
    void onButtonClick(const display::Button& button) override;
    void onTouch(const display::TouchEvent& touch) override;
    void onDisposed() override { assets_title.purge(); }

private:
    // TitleScene.cpp
    void drawScreen();
    display::Button* addFullScreenButton(std::string_view name);
    display::Button* addControl(std::string_view name, display::Point centre, double scale = GlobalScale);
    void openTitle();
    void animateTouchScreen();
    void tapTitle();
    void signinGoogle();
    void signinGuest();
    void setQueryOpen(bool open);
    void showSignInButtons(bool show);
    void showExitButtons(bool show);

    // TitleSceneIntro.cpp
    void animatePlayIntro();
    void animateSkipIntro();
    void closeIntro();

    // TitleSceneDailyLogin.cpp
    static void CheckDailyLogin();
    void drawDailyLogin();
    std::array<display::DisplayObject*, 7> dailyLoginPieces() const;
    void showDailyLogin();
    void playDailyLoginAnimation();
    void animateDailyLogin();
    void randomizeDailyLoginReward();
    void hideDailyLogin();

    display::AssetManager assets_title;
    LoadingScene* sceneLoading = nullptr;

    display::Button* bg = nullptr;
    display::Button* btn_likeus_facebook = nullptr;
    display::TextField* textfield_touchscreen = nullptr;
    display::Image* bg_exitgame = nullptr;
    display::Button* btn_yes = nullptr;
    display::Button* btn_no = nullptr;
    display::TextField* textfield_query = nullptr;
    display::Button* btn_signin_google = nullptr;
    display::Button* btn_signin_guest = nullptr;
    int counter_textfield_touchscreen = 0;
    /// While this runs down, both sign-in buttons ignore taps.
    int countertime_login = 0;

    std::array<display::Button*, 4> bg_comic{};
    int countertime_intro = 0;
    int countertime_skip = 0;

    /// These are only built when a reward is due.
    display::Image* bg_dailylogin = nullptr;
    display::Clip* dailylogin_idle = nullptr;
    display::Clip* dailylogin_animation = nullptr;
    display::Clip* dailylogin_bg = nullptr;
    std::array<display::Clip*, 3> dailylogin_reward{};
};

} // namespace game
