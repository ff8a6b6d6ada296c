#pragma once

#include <gmock/gmock.h>

#include "game/Game.h"
#include "game/database/GameDB.h"
#include "game/scenes/menu/MenuScene.h"
#include "support/GameDriver.h"

namespace test {

using namespace game;

/// A new game that has just been launched. A test changes GameDB as it likes, then enters the menu.
class MenuFixture : public testing::Test, protected GameDriver {
protected:
    MenuFixture() { launch(); }

    static MenuScene& scene() { return *Game::sceneMenu; }

    void enterMenu() { enter(SceneId::Menu); }

    /// Comes back from an escape in which the given slots were cleared.
    void enterWithResults(EnumArray<Risk, bool> cleared = {}) {
        for (const Risk slot : kAll<Risk>) GameDB.MISSION[slot].CLEAR = cleared[slot];
        GameDB.BACKFROMSTAGE = true;
        enterMenu();
    }

    void settle() {
        ASSERT_TRUE(stepUntil([] { return !scene().busy(); }, 300));
    }

    /// Taps, and waits for whatever that has started.
    void use(const display::DisplayObject* control) {
        tap(*control);
        settle();
    }

    void open(MenuPage page) {
        use(scene().frame.tab[page]);
        ASSERT_EQ(scene().prevmenu, page);
    }

    /// Keeps a second finger on a control while the first one taps elsewhere.
    void hold(const display::DisplayObject* control) {
        held_ = control->stageBounds().centre();
        press(held_, 1);
        step();
    }

    void letGo() {
        release(held_, 1);
        step();
    }

    const display::DisplayObject* onTopAt(const display::DisplayObject* control) {
        return hit(control->stageBounds().centre());
    }

    /// Taps, and counts the frames for which that keeps the menu busy.
    int busyFrames(const display::DisplayObject* control) {
        tap(*control);
        // A tap's last frame is already the first of what it starts.
        const long long before = frameCount() - 1;
        settle();
        return static_cast<int>(frameCount() - before);
    }

    void signIn() { services.games.supported = services.games.isSignedIn = true; }

    int clicks() const { return audio.timesPlayed("sfx_click"); }

    /// What a restart would load.
    static SavedProgress saved() {
        const GameRecord running = GameDB;
        GameDB = {};
        Game::localcache->getData();
        const SavedProgress progress = GameDB;
        GameDB = running;
        return progress;
    }

private:
    display::Point held_;
};

} // namespace test
