#pragma once

#include <map>
#include <string>

#include "game/database/Ids.h"
#include "support/VirtualScreen.h"

namespace test {

/// Finds its way through the real program by what the screen shows. Each step returns once it has arrived,
/// and throws if it never does.
class MousePlayer {
public:
    /// Plays the way once without a window, to learn where each control is and how it looks. `records` are
    /// the saved texts that the program will start from, by name.
    explicit MousePlayer(const VirtualScreen& screen, game::StageId stage = game::StageId::Stage_1,
                         const std::map<std::string, std::string>& records = {});
    /// Finds its way on `screen` as `rehearsed` learned it.
    MousePlayer(const VirtualScreen& screen, const MousePlayer& rehearsed)
        : screen_(screen), landmarks_(rehearsed.landmarks_) {}

    /// From the launch or from the title.
    void goToMenu() const;
    /// Returns while the stage loads.
    void startEscape() const;
    void pause() const;
    /// Without touching the game, as when it pauses by itself.
    void awaitPausePage() const { await("home"); }
    void resume() const;
    /// From the pause page to the menu.
    void giveUp() const;
    void backToTitle() const;
    void quit() const;

private:
    /// The middle of a control as it should look on the screen.
    struct Landmark {
        platform::Rect area;
        std::vector<std::uint32_t> screen;
    };

    bool shows(const std::string& name) const;
    platform::Point centre(const std::string& name) const { return landmarks_.at(name).area.centre(); }
    /// A control may still be fading in, or the countdown running, so `act` is repeated until it has its
    /// effect.
    void await(
        const std::string& name, const std::function<void()>& act = [] {}) const;
    void escapeTo(const std::string& name) const;
    void click(const std::string& name) const { screen_.click(centre(name)); }

    const VirtualScreen& screen_;
    std::map<std::string, Landmark> landmarks_;
};

} // namespace test
