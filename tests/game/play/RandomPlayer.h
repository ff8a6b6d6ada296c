#pragma once

#include "game/play/CarefulPlayer.h"
#include "game/play/FickleServices.h"
#include "game/play/Fingers.h"

namespace test {

/// Plays in spells of different moods on a device that misbehaves, under the eyes of a referee. Everything
/// follows from the seed.
class RandomPlayer {
public:
    explicit RandomPlayer(std::uint32_t seed);

    const bool withServices;
    const bool withTutorial;

    /// Throws when a rule is broken or there is no way on.
    void playSpell();

    long long frameCount() const { return game_.frameCount(); }
    LevelDriver& driver() { return game_; }
    const Tour& tour() const { return referee_.tour(); }

private:
    void mash() { mashAround(kWholeStage); }
    void mashAround(const display::Rect& focus);
    void browse();
    void escape();
    void calmDown();

    void restart();
    void startOver();

    void step();
    void sufferMishap();
    void goToBackground();
    void twistFate();

    Dice dice_;
    LevelDriver game_;
    Referee referee_{game_};
    CarefulPlayer careful_{game_, referee_};
    Autopilot autopilot_{game_};
    Fingers fingers_{game_, dice_};
    FickleServices services_{game_.services, dice_};
};

} // namespace test
