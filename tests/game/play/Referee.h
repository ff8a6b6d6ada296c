#pragma once

#include <map>
#include <optional>

#include "game/play/Tour.h"
#include "support/LevelDriver.h"

namespace test {

/// Runs the frames of a game and checks after each what must hold whatever the player does.
class Referee {
public:
    explicit Referee(LevelDriver& game) : game_(game) {}

    /// One frame. Throws std::logic_error with the rule that it broke.
    void step();

    const Tour& tour() const { return tour_; }

private:
    /// What is alive when a scene has just been built, before its art has loaded.
    struct Census {
        std::size_t objects = 0;
        std::size_t listeners = 0;
        std::size_t frameHandlers = 0;
        std::size_t clockEntries = 0;
    };

    void checkNewScene();
    Census takeCensus();

    LevelDriver& game_;
    Tour tour_;
    std::map<game::SceneId, Census> firstCensus_;
    bool wasLoading_ = false;
};

} // namespace test
