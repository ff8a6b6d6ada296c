#pragma once

#include <utility>

#include <fmt/core.h>

namespace game {

/// A line for the developer on stderr. A release build is silent.
template <class... Args>
void trace([[maybe_unused]] fmt::format_string<Args...> format, [[maybe_unused]] Args&&... args) {
#ifndef NDEBUG
    fmt::print(stderr, "{}\n", fmt::format(format, std::forward<Args>(args)...));
#endif
}

} // namespace game
