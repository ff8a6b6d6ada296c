#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/scenes/level/LevelView.h"

namespace test {

enum class Move { Stay, Up, Down };

/// A guess at the next second of a stage, as if everything in sight kept its speed, and the best way
/// through it.
class Lookahead {
public:
    explicit Lookahead(const game::LevelView& view);

    /// For a hero who is running on `line`, or riding the suit there.
    Move bestMove(int line);

private:
    static constexpr int kHorizon = 72;

    /// Something level with the hero, and what each frame of touching it is worth.
    struct Encounter {
        double top;
        double bottom;
        double worth;
    };

    struct Moment {
        std::vector<Encounter> encounters;
        /// Both have an entry for each line, counted from 1.
        std::array<bool, 4> ground{false, false, false, true};
        std::array<std::optional<double>, 4> prospect;
    };

    void expect(const game::Actor& actor, bool armoured);
    void expect(const game::Particle& particle, bool armoured);
    void expect(const display::Rect& box, double speed, double worth);
    template <class Visit>
    void whileLevelWithHero(const display::Rect& box, double speed, Visit visit);

    double worthAt(int frame, double y) const;
    double worthOf(Move move, int frame, int line);
    double worthOfFlight(Move move, int frame, int line);
    double prospect(int frame, int line);

    display::Rect hero_;
    double mapspeed_;
    bool inSuit_;
    std::array<Moment, kHorizon> moments_;
};

} // namespace test
