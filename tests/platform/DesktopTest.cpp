/*
 * Drives a Desktop on SDL's dummy drivers by pushing events into SDL's own queue and comparing
 * what the application is told, as a list of short strings. The fixture is both the test and the
 * Application: toldAfter pushes, polls and hands back the notes, while the frame loop tests let
 * frame() push the quit event that ends the loop.
 */
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/sdl/Desktop.h"
#include "platform/sdl/FrameLoop.h"
#include "support/TemporaryFolder.h"

namespace platform {
namespace {

using testing::ElementsAre;

SDL_Event windowEvent(Uint8 what) {
    SDL_Event event{SDL_WINDOWEVENT};
    event.window.event = what;
    return event;
}

SDL_Event buttonEvent(Uint8 button, Uint8 state) {
    SDL_Event event{state == SDL_PRESSED ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP};
    event.button.button = button;
    event.button.state = state;
    event.button.x = 30;
    event.button.y = 40;
    return event;
}

SDL_Event fingerEvent(Uint32 type, SDL_FingerID finger) {
    SDL_Event event{type};
    event.tfinger.fingerId = finger;
    event.tfinger.x = 0.5;
    event.tfinger.y = 0.25;
    return event;
}

SDL_Event escapeEvent(bool repeated) {
    SDL_Event event{SDL_KEYDOWN};
    event.key.keysym.sym = SDLK_ESCAPE;
    event.key.repeat = repeated;
    return event;
}

/// A desktop without a display, and an application that notes what it is told.
class DesktopEvents : public testing::Test, protected Application {
protected:
    void SetUp() override {
        // The environment and the drivers must be set before the Desktop is made. The override
        // priority keeps a driver named in the environment from winning over the dummy ones.
        SDL_setenv("XDG_DATA_HOME", home.path().c_str(), 1);
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        desktop.emplace("maker", "title", Size{900, 600});
        // Drops what opening the window queued, so that a test sees the events it pushes itself.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    std::vector<std::string> toldAfter(std::initializer_list<SDL_Event> events) {
        for (SDL_Event event : events) SDL_PushEvent(&event);
        desktop->pollEvents(*this);
        // Empties the notes as it returns them, so that a second call in the same test does not
        // see those of the first.
        return std::exchange(told, {});
    }

    void frame() override {
        SDL_Event quit{SDL_QUIT};
        // The quit waits in the queue until the loop polls again, so frames already due in the
        // same batch still run after the third.
        if (++frames == 3) SDL_PushEvent(&quit);
    }
    void render(double) override { told.push_back("render"); }
    void touch(const TouchInput& input) override {
        // Indexed by the value of the phase, so the order here must match that of the enumeration.
        constexpr const char* kPhases[] = {"down", "move", "up"};
        told.push_back(fmt::format("{} {} at {},{}", input.finger, kPhases[static_cast<int>(input.phase)],
                                   input.position.x, input.position.y));
    }
    bool keyPressed(Key key) override {
        told.push_back(key == Key::Back ? "back" : "home");
        return true;
    }
    void activate() override { told.push_back("activate"); }
    void deactivate() override { told.push_back("deactivate"); }
    void resize() override { told.push_back("resize"); }

    // Declared before the desktop, and so destroyed after it: the folder outlasts the window that
    // was opened with it as data home.
    test::TemporaryFolder home;
    std::optional<Desktop> desktop;
    std::vector<std::string> told;
    int frames = 0;
};

TEST_F(DesktopEvents, FingersAndTheLeftButtonAreTouchesInAWindowOfAnySize) {
    // Motion with no button held and the right button tell nothing. Mouse positions are in window
    // units already, while a finger's run from 0 to 1: 0.5 * 900 = 450 and 0.25 * 600 = 150. The
    // mouse counts as finger -1, apart from finger 7.
    EXPECT_THAT(toldAfter({{SDL_MOUSEMOTION},
                           buttonEvent(SDL_BUTTON_RIGHT, SDL_PRESSED),
                           buttonEvent(SDL_BUTTON_LEFT, SDL_PRESSED),
                           fingerEvent(SDL_FINGERDOWN, 7),
                           buttonEvent(SDL_BUTTON_LEFT, SDL_RELEASED)}),
                ElementsAre("-1 down at 30,40", "7 down at 450,150", "-1 up at 30,40"));

    // Setting the size queues an event ahead of the finger's, so the resize is told first. The
    // same finger position now gives 0.5 * 600 = 300 and 0.25 * 800 = 200.
    SDL_SetWindowSize(desktop->window().handle(), 600, 800);
    EXPECT_THAT(toldAfter({fingerEvent(SDL_FINGERUP, 7)}), ElementsAre("resize", "7 up at 300,200"));
}

TEST_F(DesktopEvents, AHeldEscapeKeyAndARepeatedFocusCountOnce) {
    EXPECT_THAT(toldAfter({escapeEvent(false), escapeEvent(true)}), ElementsAre("back"));

    const SDL_Event gained = windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    const SDL_Event lost = windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // The first gain tells nothing because the desktop counts as active from the start, and the
    // second loss because it is inactive already. An exposed window is drawn even without the
    // focus.
    EXPECT_THAT(toldAfter({gained, lost, lost, windowEvent(SDL_WINDOWEVENT_EXPOSED), gained}),
                ElementsAre("deactivate", "render", "activate"));
}

// The frame loop then asks the display for its rate again.
TEST_F(DesktopEvents, AMoveToAnotherDisplayOrAChangedDisplayIsNoted) {
    EXPECT_FALSE(desktop->takeDisplayChange());
    for (const SDL_Event event :
         {windowEvent(SDL_WINDOWEVENT_DISPLAY_CHANGED), SDL_Event{SDL_DISPLAYEVENT}}) {
        // Two events before one take leave a single change to be noted, and taking it clears it.
        toldAfter({event, event});
        EXPECT_TRUE(desktop->takeDisplayChange());
        EXPECT_FALSE(desktop->takeDisplayChange());
    }
}

TEST_F(DesktopEvents, FramesRunWithoutAFocusEventUntilTheWindowIsClosed) {
    runFrameLoop(*desktop, *this, std::chrono::steady_clock::now());
    EXPECT_GE(frames, 3);
    EXPECT_THAT(told, testing::Contains("render"));
}

// The game's time begins at the launch: what fell due while the window opened runs before the first picture,
// as much as may be caught up.
TEST_F(DesktopEvents, TheFramesDueSinceTheLaunchRunBeforeTheFirstPicture) {
    runFrameLoop(*desktop, *this, std::chrono::steady_clock::now() - std::chrono::seconds(1));
    // One second is 60 frames, of which four are caught up. The third pushes the quit, the fourth
    // still runs in that batch, and one picture follows before the loop ends.
    EXPECT_EQ(frames, 4);
    EXPECT_THAT(told, ElementsAre("render"));
}

} // namespace
} // namespace platform
