#pragma once

#include <concepts>
#include <vector>

#include <gmock/gmock.h>

#include "display/Clip.h"
#include "display/Stage.h"
#include "game/database/GameDB.h"
#include "game/ext/Random.h"
#include "support/FakeDevice.h"

namespace game {

/// An empty stage, with the real art of every level object loaded.
class ObjectFixture : public testing::Test, public test::FakeDevice {
protected:
    ObjectFixture();
    ~ObjectFixture() override;

    template <class T, class... Args>
    T& make(Args&&... args) {
        return *stage.root().add<T>(std::forward<Args>(args)...);
    }

    /// As in the level, the clips advance first and then the object takes its step.
    template <class T>
    void step(T& object, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            stage.advance();
            audio.update();
            if constexpr (requires { object.animateMoving(); }) {
                object.animateMoving();
            } else {
                object.animation();
            }
        }
    }

    /// Returns how many steps it took until `done`; the test fails if that does not happen.
    template <class T>
    int stepUntil(T& object, std::predicate auto done) {
        for (int frames = 0; frames < 5000; ++frames) {
            if (done()) return frames;
            step(object);
        }
        ADD_FAILURE() << "waited in vain";
        return -1;
    }

    /// The frame prefixes of the object's visible clips, in drawing order.
    static std::vector<std::string> shown(const display::Container& object);

    platform::Device machine = device(renderer);
    display::Stage stage{machine, {450, 300}, {0, 0, 900, 600}};
};

} // namespace game
