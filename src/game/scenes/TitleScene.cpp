/*
 * Takes the player from the loading screen to the menu. When the art has loaded, Initialize()
 * builds the controls and opens the title or the intro. From then on onEnterFrame() runs the
 * animations and onButtonClick() sends each click to its action. The prompts share one state:
 * while inQuery is true the blinking text is hidden and taps on the title picture are ignored.
 * Independently of that, countertime_login blocks both sign-in buttons until it has run down to
 * zero.
 */
#include "game/scenes/TitleScene.h"

#include <algorithm>
#include <utility>

#include "display/Stage.h"
#include "game/Fonts.h"
#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/ext/Online.h"
#include "game/ext/Sounds.h"

namespace game {
namespace {

using namespace NameListDB;

// How many frames both sign-in buttons stay dead after a request to sign in.
constexpr int kSignInLockFrames = 120;
constexpr double kSignInScale = 0.25;

/// In each blink the prompt fades out, stays away for a moment, fades in and stays until the next.
constexpr int kBlinkFrames = 70;
constexpr int kBlinkFadeFrames = 20;
constexpr int kBlinkReturnsAfter = 30;
// Twenty steps of 0.05 make one full fade, so this and kBlinkFadeFrames change together.
constexpr double kBlinkStep = 0.05;

constexpr display::TextStyle kPromptStyle{.font = kInfiniumGuardian,
                                          .size = 12,
                                          .color = 0xFFFFFF,
                                          .bold = true,
                                          .outline = display::Outline{0x1D1430, 1.5}};
constexpr display::TextStyle kFailureStyle{
    .font = kNasaliza, .size = 8, .color = 0xFFFFFF, .bold = true, .outline = display::Outline{0x1D1430, 1}};

// Uses the current size, so the object must have its final scale first. One of 60 by 20 centred on
// (175, 177.5) gets its corner at (145, 167.5).
void centreOn(display::DisplayObject& object, display::Point centre) {
    object.setPosition({centre.x - object.width() / 2, centre.y - object.height() / 2});
}

/// Either way the network's answer opens the maker's page.
void loginFacebookLomaru() {
    platform::SocialNetwork* client = services().socialNetwork();
    // Without a client the click does nothing more.
    if (!client) return;
    if (client->loggedIn()) {
        client->requestReadPermissions(kReadPermissions);
    } else {
        client->logIn(kReadPermissions);
    }
}

} // namespace

TitleScene::TitleScene() {
    GameDB.DAILYLOGIN_SHOWN = false;
    visible = false;
    CheckDailyLogin();
    sceneLoading = add<LoadingScene>();
}

void TitleScene::LoadScene() {
    LoadingDone = false;
    sceneLoading->LoadScene();
    visible = true;
    assets_title.enqueue(FOLDER_TITLE);
    assets_title.loadQueue([this] {
        LoadingDone = true;
        // The member is cleared before the purge, so that it never points to a disposed scene.
        std::exchange(sceneLoading, nullptr)->purgeScene();
        Initialize();
    });
}

void TitleScene::Initialize() {
    // Comes before either branch, since openTitle() uses the controls built here.
    drawScreen();
    if (GameDB.PLAYINTRODONE) {
        openTitle();
    } else {
        setPlayIntro();
    }
}

void TitleScene::drawScreen() {
    if (!GameDB.DAILYLOGIN_SHOWN) drawDailyLogin();
    // Children are stacked in the order they are added: the comic pages, the title picture over
    // them, then the controls. Adding the picture later would cover the controls and take their
    // touches.
    for (std::size_t i = 0; i < bg_comic.size(); ++i) bg_comic[i] = addFullScreenButton(COMIC_INTRO[i]);
    bg = addFullScreenButton(TITLEMENU);
    btn_likeus_facebook = addControl(UI_LOMARU_LOGO_FACEBOOK, {428, 21});

    // The prompt lies on the picture that it asks the player to touch, so it must not swallow the touch.
    textfield_touchscreen = addText({250, 24}, "-TOUCH SCREEN-", kPromptStyle, {100, 272});
    textfield_touchscreen->touchable = false;

    bg_exitgame = addImage(assets_title, UI_BG_EXITGAME);
    centreOn(*bg_exitgame, {225, 150});
    bg_exitgame->touchable = false;
    bg_exitgame->visible = false;
    btn_yes = addControl(UI_BTN_YES, {175, 177.5});
    btn_no = addControl(UI_BTN_NO, {275, 177.5});

    textfield_query = addText({390, 24}, "", kFailureStyle, {30, 258});
    textfield_query->visible = false;
    btn_signin_google = addControl(UI_BTN_SIGNINGOOGLE, {225, 225}, kSignInScale);
    btn_signin_guest = addControl(UI_BTN_SIGNINGUEST, {225, 265}, kSignInScale);
}

display::Button* TitleScene::addFullScreenButton(std::string_view name) {
    display::Button* button = addButton(assets_title, name);
    button->stretchTo({GameDB.GAMEWIDTH, GameDB.GAMEHEIGHT});
    button->visible = false;
    return button;
}

display::Button* TitleScene::addControl(std::string_view name, display::Point centre, double scale) {
    display::Button* button = addButton(assets_title, name);
    // Scaled before centring, because centreOn() reads the scaled size.
    button->setScale(scale);
    centreOn(*button, centre);
    button->visible = false;
    return button;
}

void TitleScene::openTitle() {
    showTouchScreen();
    bg->visible = true;
    btn_likeus_facebook->visible = true;
    // This holds without the intro too: the day check has already used up a day that began during this run.
    if (GameDB.gotDailyLogin) showDailyLogin();
    if (GameDB.DAILYLOGIN_SHOWN) revealBanner();
}

void TitleScene::onEnterFrame() {
    if (!visible) return;
    playMusic(BGM_MENU);
    animateDailyLogin();
    animatePlayIntro();
    animateSkipIntro();
    // During the intro neither the sign-in lock nor the blink advances.
    if (playintro) return;
    if (countertime_login > 0) --countertime_login;
    animateTouchScreen();
}

void TitleScene::animateTouchScreen() {
    // LoadingDone is tested first, because the text does not exist until drawScreen() has run,
    // while frames already arrive during loading. A hidden prompt does not advance the count, so
    // the blink resumes where it stopped.
    if (!LoadingDone || !textfield_touchscreen->visible) return;
    const int count = ++counter_textfield_touchscreen;
    const auto fadingAfter = [count](int start) {
        return count > start && count <= start + kBlinkFadeFrames;
    };
    // The text fades out on counts 1 to 20, stays away until 30, fades in on 31 to 50 and rests
    // until 70, when the count starts over.
    if (fadingAfter(0)) textfield_touchscreen->alpha -= kBlinkStep;
    if (fadingAfter(kBlinkReturnsAfter)) textfield_touchscreen->alpha += kBlinkStep;
    if (count >= kBlinkFrames) counter_textfield_touchscreen = 0;
}

void TitleScene::onButtonClick(const display::Button& button) {
    if (&button == bg) {
        tapTitle();
    } else if (&button == btn_signin_google) {
        signinGoogle();
    } else if (&button == btn_signin_guest) {
        signinGuest();
    } else if (&button == btn_yes) {
        display::Stage::current().device().exit();
    } else if (&button == btn_no) {
        playEffect(SFX_CLICK);
        hideQueryExit();
    } else if (&button == btn_likeus_facebook) {
        playEffect(SFX_CLICK);
        loginFacebookLomaru();
    } else if (std::ranges::count(bg_comic, &button) > 0) {
        // A click on whichever comic page is showing skips the intro.
        setSkipIntro();
    }
}

void TitleScene::tapTitle() {
    // The picture fills the stage and still receives taps beside an open prompt, which must not
    // leave the title.
    if (inQuery) return;
    playEffect(SFX_CLICK);
    // The sign-in question appears where game services exist and the player is not signed in.
    // Otherwise the tap leads straight to the menu.
    if (services().gameServices() && !signedIn()) {
        // Drops what is left of an earlier lock, so that the buttons answer at once.
        countertime_login = 0;
        showQueryLogin();
    } else {
        changeScene(SceneId::Menu);
    }
}

void TitleScene::signinGoogle() {
    platform::GameServices* client = services().gameServices();
    if (countertime_login > 0 || !client) return;
    playEffect(SFX_CLICK);
    client->signIn();
    // The prompt stays open after the request, and the lock keeps impatient clicks from sending
    // another.
    countertime_login = kSignInLockFrames;
}

void TitleScene::signinGuest() {
    // The guest button obeys the same lock, so the player cannot leave for the menu right after
    // asking to sign in.
    if (countertime_login > 0) return;
    playEffect(SFX_CLICK);
    hideQueryLogin();
    // Comes last, because the scene is disposed of when this returns.
    changeScene(SceneId::Menu);
}

// Closes whichever prompt is open. Both calls also bring the blinking text back through
// setQueryOpen().
void TitleScene::showTouchScreen() {
    hideQueryExit();
    hideQueryLogin();
}

void TitleScene::showQueryLogin() {
    setQueryOpen(true);
    showSignInButtons(true);
}

void TitleScene::hideQueryLogin() {
    setQueryOpen(false);
    showSignInButtons(false);
}

// Shows a message without buttons. It goes away through hideQueryExit(), which hides the text too.
void TitleScene::showQueryLoginFailed() {
    setQueryOpen(true);
    textfield_query->setText("An unexpected error occured. Please check your Internet connection.");
    textfield_query->visible = true;
    showExitButtons(false);
    showSignInButtons(false);
}

// Takes the place of an open sign-in question. Answering no does not restore that question; the
// player taps the title again to get it.
void TitleScene::showQueryExit() {
    setQueryOpen(true);
    bg_exitgame->visible = true;
    showExitButtons(true);
    showSignInButtons(false);
}

void TitleScene::hideQueryExit() {
    setQueryOpen(false);
    textfield_query->visible = false;
    bg_exitgame->visible = false;
    showExitButtons(false);
}

// Keeps the flag and the blinking text opposite to each other, so prompts should open and close
// through here rather than set inQuery directly.
void TitleScene::setQueryOpen(bool open) {
    inQuery = open;
    textfield_touchscreen->visible = !open;
}

void TitleScene::showSignInButtons(bool show) {
    btn_signin_google->visible = btn_signin_guest->visible = show;
}

void TitleScene::showExitButtons(bool show) {
    btn_yes->visible = btn_no->visible = show;
}

} // namespace game
