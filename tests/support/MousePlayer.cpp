/*
 * Steers the real program through its window using pictures learned beforehand. The constructor
 * rehearses the route offscreen in a GameDriver and stores a landmark for each control: where it
 * is, and the screen at that moment. The other methods click the centre of a landmark and poll the
 * real screen until the next one appears. `click()` itself does not wait, so a control must have
 * been awaited, or be known to be there, before it is clicked.
 */
#include "support/MousePlayer.h"

#include <chrono>

#include "game/Game.h"
#include "game/database/GameDB.h"
#include "game/scenes/level/LevelScene.h"
#include "game/scenes/menu/MenuScene.h"
#include "support/GameDriver.h"

namespace test {

MousePlayer::MousePlayer(const VirtualScreen& screen, game::StageId stage,
                         const std::map<std::string, std::string>& records)
    : screen_(screen) {
    GameDriver driver({.realRenderer = true});
    driver.records.texts = records;
    const auto noteObject = [&](const std::string& name, const display::DisplayObject& object) {
        const platform::Rect whole = driver.stage().toScreen().bounds(object.stageBounds());
        // Only the middle half in each direction is compared, which leaves out the edges and what
        // surrounds them. A control from x 100 to 200 is checked from 125 to 175.
        landmarks_[name] = {
            {whole.x + whole.width / 4, whole.y + whole.height / 4, whole.width / 2, whole.height / 2},
            driver.pixels()};
    };
    const auto note = [&](const std::string& name, const std::string& picture) {
        // Lets fades and movements settle for 90 frames, so the stored picture shows the control
        // at rest.
        driver.step(90);
        const display::Image* image = driver.find(picture);
        if (!image) throw std::runtime_error("the rehearsal found no " + picture);
        noteObject(name, *image);
    };

    driver.enter(game::SceneId::Menu);
    note("escape", "btn_escape");
    driver.tap("btn_escape");
    note("go", "selectstage_btngo");
    const display::Button& card = *game::Game::sceneMenu->selectstage.locked[stage];
    noteObject("stage", card);
    driver.tap(card);
    driver.tap("selectstage_btngo");
    driver.finishLoading();
    driver.stepUntil([] { return game::Game::sceneLevel->gameState == game::GameState::Start; });
    note("pause", "btn_pause");
    driver.tap("btn_pause");
    note("resume", "btn_resume");
    note("home", "btn_home");
    driver.tap("btn_home");
    // The same picture name serves here and for "quit", but the two belong to different pages, so
    // each gets a landmark of its own.
    note("leave", "btn_yes");

    game::GameDB.PLAYINTRODONE = true;
    game::GameDB.gotDailyLogin = false;
    driver.enter(game::SceneId::Title);
    note("title", "lomaru_logo_facebook");
    driver.back();
    note("quit", "btn_yes");
}

void MousePlayer::goToMenu() const {
    // Clicks in the middle skip the comic, open the chest, take its reward and leave the title.
    await("escape", [&] { screen_.click({450, 300}); });
}

void MousePlayer::startEscape() const {
    click("escape");
    // The stage card is on the same page as "go", so seeing "go" means the card can be clicked
    // too.
    await("go");
    click("stage");
    click("go");
}

void MousePlayer::pause() const {
    await("home", [&] { click("pause"); });
}

void MousePlayer::resume() const {
    click("resume");
    await("pause");
}

void MousePlayer::giveUp() const {
    click("home");
    await("leave");
    click("leave");
    await("escape");
}

void MousePlayer::backToTitle() const {
    escapeTo("title");
}

void MousePlayer::quit() const {
    escapeTo("quit");
    click("quit");
}

void MousePlayer::escapeTo(const std::string& name) const {
    using namespace std::chrono;
    // A second press undoes or overshoots the first, so a slow machine gets ample time to show its answer.
    await(name, [&, again = steady_clock::now()]() mutable {
        if (steady_clock::now() < again) return;
        screen_.pressEscape();
        again = steady_clock::now() + 5s;
    });
}

bool MousePlayer::shows(const std::string& name) const {
    constexpr double kMeanTolerance = 10;
    const auto& [area, expected] = landmarks_.at(name);
    const std::vector<std::uint32_t> seen = screen_.pixels();
    double difference = 0;
    for (int y = static_cast<int>(area.y); y < area.bottom(); ++y) {
        for (int x = static_cast<int>(area.x); x < area.right(); ++x) {
            const auto channel = [&](const auto& pixels, int shift) {
                // Converted to int so that the subtraction can go negative instead of wrapping
                // round.
                return static_cast<int>(pixels[y * VirtualScreen::kWidth + x] >> shift & 0xFF);
            };
            for (const int shift : {0, 8, 16})
                difference += std::abs(channel(expected, shift) - channel(seen, shift));
        }
    }
    // The mean difference per colour channel, on a scale of 0 to 255. An area of 50 by 20 has
    // 3,000 values, so their differences must total less than 30,000.
    return difference / (3 * area.width * area.height) < kMeanTolerance;
}

void MousePlayer::await(const std::string& name, const std::function<void()>& act) const {
    const auto arrived = [&] {
        // Looked for before acting, so that no further click lands on the new page once it is
        // recognised.
        if (shows(name)) return true;
        act();
        return false;
    };
    if (!eventually(arrived)) throw std::runtime_error("the screen never showed \"" + name + '"');
}

} // namespace test
