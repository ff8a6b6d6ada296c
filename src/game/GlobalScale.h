#pragma once

namespace game {

/// Art is made at twice the logical size.
inline constexpr double GlobalScale = 0.5;

} // namespace game
