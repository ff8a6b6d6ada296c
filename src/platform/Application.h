#pragma once

#include "platform/Geometry.h"

namespace platform {

enum class TouchPhase { Began, Moved, Ended };

/// What one finger did, in screen pixels.
struct TouchInput {
    long long finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Point position;
};

enum class Key { Home = 36, Back = 16777238 };

/// The program as its host drives it. Every call comes on the one thread.
class Application {
public:
    virtual ~Application() = default;

    /// Advances the game by exactly 1/60 s.
    virtual void frame() = 0;
    /// Draws a picture at `phase` between the game's last two frames, from 0 (the frame before the last) to 1
    /// (the last, as it stands).
    virtual void render(double phase) = 0;

    virtual void touch(const TouchInput& input) = 0;
    /// Returns whether the key was consumed.
    virtual bool keyPressed(Key key) = 0;
    virtual void activate() = 0;
    virtual void deactivate() = 0;
    /// The renderer's screen size has changed.
    virtual void resize() = 0;
};

} // namespace platform
