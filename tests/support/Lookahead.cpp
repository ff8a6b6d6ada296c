/*
 * Chooses between staying, going up and going down by playing out the coming frames on paper. The
 * constructor sorts what is in sight into `moments_`, one entry per frame, holding the ground and
 * the encounters level with the hero. `bestMove()` then compares the moves through `worthOf()`,
 * which adds up encounters and recurses through `prospect()` and `worthOfFlight()` until the
 * horizon. The results are cached in the moments, so an object serves for one view only.
 */
#include "support/Lookahead.h"

#include <algorithm>

#include "game/objects/ActorTraits.h"
#include "game/objects/ParticleTraits.h"
#include "game/scenes/level/Heights.h"

namespace test {
namespace {

using namespace game;
using display::Rect;

constexpr double kCoin = 1;
constexpr double kPickup = 20;
constexpr double kLinedUp = 0.3;
constexpr double kHurt = -500;
constexpr double kDeath = -5000;
/// Makes staying the choice among equals.
constexpr double kEffort = -0.5;
/// Kept clear before and behind a danger, since its speed is only a guess.
constexpr double kMargin = 6;

constexpr int kStayFrames = 3;
constexpr int kRisingFrames = 16;
constexpr int kDropThroughFrames = 10;
constexpr int kSuitChangeFrames = 10;
constexpr double kJumpSpeed = -8;
constexpr double kGravity = 0.5;

// `ahead` grows the left edge, where an object drifting left meets the hero first. A box at x 100,
// 20 wide, widened by 26 and 6 starts at 74 and is 52 wide.
Rect widened(const Rect& box, double ahead, double behind) {
    return {box.x - ahead, box.y, box.width + ahead + behind, box.height};
}

double ownSpeed(const Actor& actor, double mapspeed) {
    if (actor.NAME == ActorKind::Droper) return mapspeed + (actor.direction == Direction::Right ? 1 : -1);
    if (actor.currentAction != ActorAction::Run) return 0;
    if (actor.NAME == ActorKind::PatrolBot) return actor.direction == Direction::Right ? 2 : 0;
    return isScientist(actor.NAME) ? 6 : traitsOf(actor.NAME).dx;
}

bool canTake(Move move, int line, bool inSuit) {
    return !(move == Move::Down && line == 3) && !(move == Move::Up && line == 1 && inSuit);
}

} // namespace

template <class Visit>
void Lookahead::whileLevelWithHero(const Rect& box, double speed, Visit visit) {
    for (int frame = 0; frame < kHorizon; ++frame) {
        // The hero stands still here and the map moves past. At speed 0 and a `mapspeed_` of 6, a
        // box at x 300 is at 240 in frame 10.
        const double left = box.x + (speed - mapspeed_) * frame;
        if (left < hero_.x + hero_.width && left + box.width > hero_.x) visit(moments_[frame], frame);
    }
}

Lookahead::Lookahead(const LevelView& view)
    : hero_(ShadowCollision(ShadowKind::Hero, {view.hero.x, 0}).bounds()),
      mapspeed_(view.mapspeed),
      inSuit_(view.hero.isInPowerSuit) {
    for (const Platform* tile : view.platforms) {
        whileLevelWithHero(tile->shadow.bounds(), 0,
                           [tile](Moment& moment, int) { moment.ground[tile->LINE] = true; });
    }
    for (const Actor* actor : view.actors) expect(*actor, inSuit_);
    for (const Particle* particle : view.particles) expect(*particle, inSuit_);
}

void Lookahead::expect(const Actor& actor, bool armoured) {
    if (actor.dying) return;
    const Rect box = actor.shadow.bounds();
    const double speed = ownSpeed(actor, mapspeed_);
    // In the suit, even a dangerous actor counts as something to collect, so this comes before the
    // harm is weighed.
    if (actor.isCoin || isScientist(actor.NAME) || armoured) return expect(box, speed, kCoin);

    const double reach = actor.NAME == ActorKind::Warden ? 20 : 0;
    expect(widened(box, kMargin + reach, kMargin), speed, actor.power >= 100 ? kDeath : kHurt);
    // A strip one unit high, from 220 to 140 units left of the target and level with its middle.
    // It rewards the hero for being in line to shoot.
    if (actor.canbehit) expect({box.x - 220, box.y + box.height / 2, 80, 1}, speed, kLinedUp);
}

void Lookahead::expect(const Particle& particle, bool armoured) {
    const Rect box = particle.shadow.bounds();
    if (particle.cancollidewithhero) return expect(box, 0, isCoin(particle.Name) ? kCoin : kPickup);
    if (particle.alignment != Alignment::Enemy || armoured) return;

    switch (particle.Name) {
        case ParticleKind::droper_Projectile: break;
        case ParticleKind::droper_ProjectileAttackStart:
        case ParticleKind::droper_ProjectileAttack: {
            // The starting phase is given the box of the full attack, so the hero leaves the
            // beam's path before it fires.
            const ShadowCollision beam(ParticleKind::droper_ProjectileAttack, {particle.x, particle.y});
            expect(widened(beam.bounds(), kMargin, kMargin), 0, kDeath);
            break;
        }
        default: {
            // A thrown shot slows down and sinks.
            const Rect spread{box.x, box.y - kMargin, box.width, box.height + 3 * kMargin};
            // With a margin of 6, the box begins 6 higher and ends 12 lower than the shot, and
            // extends 42 behind it for arriving late.
            expect(widened(spread, kMargin, 7 * kMargin), traitsOf(particle.Name).speed.x, kHurt);
        }
    }
}

void Lookahead::expect(const Rect& box, double speed, double worth) {
    whileLevelWithHero(box, speed, [&](Moment& moment, int frame) {
        // What is far off may still be shot, or turn round.
        const double certainty = 1 - 0.5 * frame / kHorizon;
        moment.encounters.push_back({box.y, box.y + box.height, worth * certainty});
    });
}

Move Lookahead::bestMove(int line) {
    Move best = Move::Stay;
    for (const Move move : {Move::Up, Move::Down}) {
        if (canTake(move, line, inSuit_) && worthOf(move, 0, line) > worthOf(best, 0, line)) best = move;
    }
    return best;
}

double Lookahead::worthAt(int frame, double y) const {
    if (frame >= kHorizon) return 0;
    double worth = 0;
    for (const Encounter& met : moments_[frame].encounters) {
        if (met.top < y + hero_.y + hero_.height && met.bottom > y + hero_.y) worth += met.worth;
    }
    return worth;
}

/// What the best run from a footing on `line` to the horizon is worth.
double Lookahead::prospect(int frame, int line) {
    if (frame >= kHorizon) return 0;
    // Different runs often reach the same line at the same frame. Keeping the result avoids
    // evaluating the branches again. The recursion ends because every move leads to a later frame.
    std::optional<double>& known = moments_[frame].prospect[line];
    if (known) return *known;

    double best = worthOf(Move::Stay, frame, line);
    for (const Move move : {Move::Up, Move::Down}) {
        if (canTake(move, line, inSuit_)) best = std::max(best, worthOf(move, frame, line));
    }
    return *(known = best);
}

double Lookahead::worthOf(Move move, int frame, int line) {
    if (inSuit_ && move != Move::Stay) {
        // Changing lines in the suit skips ten frames, and encounters during them are not counted.
        return kEffort + prospect(frame + kSuitChangeFrames, move == Move::Up ? line - 1 : line + 1);
    }
    // A touch only acts at the end of the next frame, which the hero spends running.
    double worth = 0;
    for (const int end = frame + (move == Move::Stay ? kStayFrames : 1); frame < end;) {
        worth += worthAt(++frame, Hero_Line_PositionY[line]);
        // The horizon is tested first, since `frame` was just raised and may now lie past the end
        // of `moments_`.
        const bool falls = frame < kHorizon && !inSuit_ && !moments_[frame].ground[line];
        if (falls) return worth + worthOfFlight(Move::Stay, frame, line);
    }
    return worth + (move == Move::Stay ? prospect(frame, line) : kEffort + worthOfFlight(move, frame, line));
}

/// To stay is to fall off the end of a platform.
double Lookahead::worthOfFlight(Move move, int frame, int line) {
    double y = Hero_Line_PositionY[line];
    double dy = move == Move::Up ? kJumpSpeed : 0;
    // A jump starts at -8 and gains 0.5 per frame, so it has risen 68 units when its speed reaches
    // 0 after 16 frames; landing is considered from then on. Dropping waits ten frames, by which
    // time the hero is 22.5 units down and his own line can no longer catch him.
    const int landsFrom = frame + (move == Move::Up     ? kRisingFrames
                                   : move == Move::Down ? kDropThroughFrames
                                                        : 0);

    double worth = 0;
    while (++frame < kHorizon) {
        const double before = y;
        y += dy;
        dy += kGravity;
        for (int below = 1; below <= 3 && frame >= landsFrom; ++below) {
            const double surface = Hero_Line_PositionY[below];
            const bool lands = y > surface && (below == 3 || before < surface + 5);
            if (lands && moments_[frame].ground[below]) {
                return worth + worthAt(frame, surface) + prospect(frame, below);
            }
        }
        worth += worthAt(frame, y);
    }
    return worth;
}

} // namespace test
