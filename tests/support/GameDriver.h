#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/Image.h"
#include "game/Brakko.h"
#include "game/events/NavigationEvent.h"
#include "support/FakeDevice.h"

namespace test {

class OffscreenRenderer;

struct DriverOptions {
    std::uint32_t seed = 1;
    /// Draws with the real renderer and fonts, offscreen. That is slower, and needed for screenshot().
    bool realRenderer = false;
    platform::Size screen{900, 600};
    /// Plays the sounds on this instead of the fake, which then hears nothing.
    platform::Audio* audio = nullptr;
    /// Gives each frame its 1/60 s of the clock, so that a real audio device hears the game at its own pace.
    bool realTime = false;
};

/// Plays the real game on a fake device, frame by frame. Points are in stage units.
class GameDriver : public FakeDevice {
public:
    explicit GameDriver(const DriverOptions& options = {});
    ~GameDriver();

    /// Starts the program as a new process would, ending it first if it runs. The record, the date and the
    /// services stay as they are. No frame has run when this returns.
    void launch();
    void quit() { game_.reset(); }

    /// Launches if need be, then switches to the scene at once and waits until it has loaded.
    void enter(game::SceneId id);
    /// Steps until a scene is there and no loading overlay is.
    void finishLoading();

    void step(int frames = 1);
    /// Runs after each frame that step() plays.
    std::function<void()> afterEachFrame;
    /// Returns whether `done` came true within `limit` frames. It is asked before the first one.
    bool stepUntil(const std::function<bool()>& done, int limit = 3600);
    long long frameCount() const { return frameCount_; }

    /// These three take effect at the start of the next frame.
    void press(display::Point at, int finger = 0) { touch(platform::TouchPhase::Began, at, finger); }
    void move(display::Point to, int finger = 0) { touch(platform::TouchPhase::Moved, to, finger); }
    void release(display::Point at, int finger = 0) { touch(platform::TouchPhase::Ended, at, finger); }

    /// A press and its release, with one frame after each.
    void tap(display::Point at);
    void tap(const display::DisplayObject& object) { tap(object.stageBounds().centre()); }
    /// Taps the middle of what find() gives, whatever lies over it. Throws when nothing is found.
    void tap(std::string_view picture);

    void back() { game_->keyPressed(platform::Key::Back); }
    game::Brakko& app() { return *game_; }
    display::Stage& stage() { return display::Stage::current(); }

    /// Every object on the stage, in drawing order.
    std::vector<display::DisplayObject*> objects();

    template <class T>
    std::vector<T*> all() {
        std::vector<T*> found;
        for (display::DisplayObject* object : objects()) {
            if (auto* typed = dynamic_cast<T*>(object)) found.push_back(typed);
        }
        return found;
    }

    /// The topmost object of that type, or null.
    template <class T>
    T* find() {
        const std::vector<T*> found = all<T>();
        return found.empty() ? nullptr : found.back();
    }

    /// The topmost visible picture of that name, or clip with that prefix before its frame number; else null.
    /// For a button this is the picture inside it.
    display::Image* find(std::string_view picture);

    /// The object that a touch there would go to.
    display::DisplayObject* hit(display::Point at) { return stage().root().hitTest(at); }

    /// The texts that are visible and not transparent, whether or not something covers them.
    std::vector<std::string> texts();
    bool showsText(std::string_view text);

    /// Both need the real renderer. The pixels come row by row, as 0xRRGGBB.
    void screenshot(const std::filesystem::path& file);
    std::vector<std::uint32_t> pixels();

private:
    const OffscreenRenderer& drawn();
    void touch(platform::TouchPhase phase, display::Point at, int finger);

    std::unique_ptr<OffscreenRenderer> offscreen_;
    platform::Device device_;
    std::optional<game::Brakko> game_;
    long long frameCount_ = 0;
    std::optional<std::chrono::steady_clock::time_point> nextFrame_;
};

} // namespace test
