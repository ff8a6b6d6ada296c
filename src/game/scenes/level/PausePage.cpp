/*
 * Builds the pause page and works out what a clicked button means. Volume changes and the exit
 * query are settled here; only Resume and Leave are passed to the caller. The volumes live in
 * GameDB, and the lit images are set from them after each change and on each opening. Whether the
 * query is open is read from the visibility of its background.
 */
#include "game/scenes/level/PausePage.h"

#include "game/database/GameDB.h"
#include "game/database/NameListDB.h"
#include "game/ext/Sounds.h"
#include "game/objects/LevelAssets.h"

namespace game {
namespace {

constexpr display::Point kHomeAt{235, 165};
constexpr display::Point kResumeAt{315, 165};
constexpr display::Point kMissionsAt{72, 100};
constexpr double kSwitchOnX = 270;
constexpr double kSwitchOffX = 328;
constexpr double kMusicY = 96;
constexpr double kSoundY = 128;
constexpr display::Point kYesAt{137, 168};
constexpr display::Point kNoAt{233, 168};

// Any volume above zero counts as on, so a level between zero and the maximum lights the green
// image.
void light(const PausePage::VolumeSwitch& pair, double volume) {
    pair.lit_on->visible = volume > 0;
    pair.lit_off->visible = volume <= 0;
}

} // namespace

PausePage::PausePage() {
    const display::AssetManager& assets = assets_level_background;
    addImage(assets, NameListDB::UI_BG_PAUSE);
    btn_home = addButton(assets, NameListDB::UI_BTN_HOME, kHomeAt);
    btn_resume = addButton(assets, NameListDB::UI_BTN_RESUME, kResumeAt);
    btn_home->stretchTo({btn_resume->width(), btn_resume->height()});
    music = addSwitch(kMusicY);
    sound = addSwitch(kSoundY);
    missions = add<MissionBoard>(kMissionsAt);

    bg_exit = addImage(assets, NameListDB::UI_BG_BACKTOMENU);
    bg_exit->touchable = false;
    btn_yes = addButton(assets, NameListDB::UI_BTN_YES, kYesAt);
    btn_no = addButton(assets, NameListDB::UI_BTN_NO, kNoAt);
    // Has to wait until the background and both query buttons exist, since it sets all three.
    showQueryExit(false);
    close();
}

PausePage::VolumeSwitch PausePage::addSwitch(double rowY) {
    const display::AssetManager& assets = assets_level_background;
    const VolumeSwitch pair{addButton(assets, NameListDB::UI_BTN_GREEN_OFF, {kSwitchOnX, rowY}),
                            addButton(assets, NameListDB::UI_BTN_RED_OFF, {kSwitchOffX, rowY}),
                            addImage(assets, NameListDB::UI_BTN_GREEN_ON, {kSwitchOnX, rowY}),
                            addImage(assets, NameListDB::UI_BTN_RED_ON, {kSwitchOffX, rowY})};
    pair.btn_on->scaleWhenDown = pair.btn_off->scaleWhenDown = display::Button::kPressedScale;
    // The lit images sit at the same places as the buttons and must let touches through to them.
    pair.lit_on->touchable = pair.lit_off->touchable = false;
    return pair;
}

void PausePage::open() {
    refreshBtnSound();
    missions->refreshMission();
    missions->refreshProgressBar();
    visible = true;
    bringToFront();
}

PausePage::Choice PausePage::onButtonClick(const display::Button& button) {
    // The query's background takes no touches, so the buttons of the page can still report clicks.
    // They are dropped here, without a sound, until yes or no is chosen.
    if (inQueryExit() && &button != btn_yes && &button != btn_no) return Choice::None;

    // Switching on goes to the maximum; an earlier level in between is not restored.
    if (&button == music.btn_on) setVolume(GameDB.GAMEVOLUMEBGM, GameDB.GAMEVOLUMEBGMMAX);
    if (&button == music.btn_off) setVolume(GameDB.GAMEVOLUMEBGM, 0);
    if (&button == sound.btn_on) setVolume(GameDB.GAMEVOLUMESFX, GameDB.GAMEVOLUMESFXMAX);
    if (&button == sound.btn_off) setVolume(GameDB.GAMEVOLUMESFX, 0);
    if (&button == btn_home) showQueryExit(true);
    if (&button == btn_no) showQueryExit(false);
    // The click follows the change, so that switching the sound off is silent.
    playEffect(NameListDB::SFX_CLICK);

    // Neither answer hides the page; that is left to the caller.
    if (&button == btn_resume) return Choice::Resume;
    return &button == btn_yes ? Choice::Leave : Choice::None;
}

// `setting` refers to the value in GameDB. It is stored first because applyVolumes and
// refreshBtnSound are not handed the new volume.
void PausePage::setVolume(double& setting, double volume) {
    setting = volume;
    applyVolumes();
    refreshBtnSound();
}

void PausePage::refreshBtnSound() {
    light(music, GameDB.GAMEVOLUMEBGM);
    light(sound, GameDB.GAMEVOLUMESFX);
}

void PausePage::showQueryExit(bool shown) {
    bg_exit->visible = btn_yes->visible = btn_no->visible = shown;
}

} // namespace game
