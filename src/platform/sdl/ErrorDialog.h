#pragma once

#include <string>

namespace platform {

/// Shows `message` in a small dialog until the player closes it. Where there is no display, or stderr is a
/// terminal and so has shown the message already, it shows nothing and returns at once.
void showErrorDialog(const char* title, const std::string& message);

} // namespace platform
