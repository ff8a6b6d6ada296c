#pragma once

namespace game {

/// Counts one frame. On every `period`th the counter starts again and the result is true.
constexpr bool everyNthFrame(int& counter, int period) {
    if (++counter < period) return false;
    counter = 0;
    return true;
}

} // namespace game
