#include "game/database/GameDB.h"
#include "game/scenes/TitleScene.h"

namespace game {
namespace {

constexpr int kLeadFrames = 10;
constexpr int kFadeFrames = 20;
constexpr double kFadeStep = 0.05;
/// A panel fades in, stays for 300 frames and fades out; then the next one starts.
constexpr int kPanelFrames = kFadeFrames + 300 + kFadeFrames;

} // namespace

void TitleScene::setPlayIntro() {
    playintro = true;
    bg->visible = false;
    textfield_touchscreen->visible = false;
    showSignInButtons(false);
    countertime_intro = 0;
    for (display::Button* panel : bg_comic) {
        panel->visible = true;
        panel->alpha = 0;
    }
}

void TitleScene::animatePlayIntro() {
    if (!playintro) return;
    const int elapsed = countertime_intro++ - kLeadFrames;
    if (elapsed < 0) return;

    display::Button* panel = bg_comic.at(elapsed / kPanelFrames);
    const int age = elapsed % kPanelFrames;
    if (age < kFadeFrames) panel->alpha += kFadeStep;
    if (age >= kPanelFrames - kFadeFrames) panel->alpha -= kFadeStep;
    if (panel == bg_comic.back() && age == kPanelFrames - 1) closeIntro();
}

void TitleScene::setSkipIntro() {
    skipintro = true;
    countertime_skip = 0;
}

// The comic runs on during a skip. A fade-in is no longer than this fade, so no panel is left showing.
void TitleScene::animateSkipIntro() {
    if (!skipintro) return;
    for (display::Button* panel : bg_comic) panel->alpha -= kFadeStep;
    if (++countertime_skip < kFadeFrames) return;
    skipintro = false;
    closeIntro();
}

void TitleScene::closeIntro() {
    playintro = false;
    GameDB.PLAYINTRODONE = true;
    openTitle();
}

} // namespace game
