/*
 * Runs the opening of a stage as a small state machine, one step for each call of animate. The box
 * rises, the number clips follow one another, and the box leaves; the returned cues tell the
 * caller when GO appears, when it ends and when the box is gone.
 */
#include "game/scenes/level/Countdown.h"

#include "game/database/NameListDB.h"
#include "game/scenes/level/Clips.h"

namespace game {
namespace {

constexpr double kBoxSpeed = 8;
constexpr double kBoxRestY = 80;
constexpr double kBoxGoneY = -100;

} // namespace

Countdown::Countdown() {
    boxstart = addWaitingClip(*this, NameListDB::UI_BOXSTART, {150, 300}, Playback::Repeat);
    start_3 = addWaitingClip(*this, NameListDB::UI_START_3, {200, 90}, Playback::Once);
    start_2 = addWaitingClip(*this, NameListDB::UI_START_2, {198, 90}, Playback::Once);
    start_1 = addWaitingClip(*this, NameListDB::UI_START_1, {200, 90}, Playback::Once);
    start_go = addWaitingClip(*this, NameListDB::UI_START_GO, {157, 90}, Playback::Once);
}

Countdown::Cue Countdown::animate() {
    switch (phase_) {
        case Phase::Waiting:
            showAndPlay(*boxstart);
            phase_ = Phase::Rising;
            break;
        case Phase::Rising: rise(); break;
        case Phase::Counting: return count();
        case Phase::Leaving: return leave();
        case Phase::Over: break;
    }
    return Cue::None;
}

void Countdown::rise() {
    boxstart->y -= kBoxSpeed;
    if (boxstart->y > kBoxRestY) return;
    // From 300 in steps of 8, the 28th step reaches 76, so the box is set back to 80.
    boxstart->y = kBoxRestY;
    replay(*start_3);
    phase_ = Phase::Counting;
}

Countdown::Cue Countdown::count() {
    // putAwayAtEnd ignores hidden clips, so only the number now showing can hand over to the next.
    if (putAwayAtEnd(*start_3)) replay(*start_2);
    if (putAwayAtEnd(*start_2)) replay(*start_1);
    if (putAwayAtEnd(*start_1)) {
        replay(*start_go);
        return Cue::GoShown;
    }
    if (!putAwayAtEnd(*start_go)) return Cue::None;
    phase_ = Phase::Leaving;
    return Cue::GoOver;
}

Countdown::Cue Countdown::leave() {
    boxstart->y -= kBoxSpeed;
    if (boxstart->y > kBoxGoneY) return Cue::None;
    stopAndHide(*boxstart);
    phase_ = Phase::Over;
    return Cue::BoxGone;
}

} // namespace game
