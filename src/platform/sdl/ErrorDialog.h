#pragma once

#include <string>

namespace platform {

/// Shows `message` in a small dialog until the player closes it. Where there is no display it shows nothing
/// and returns at once.
void showErrorDialog(const char* title, const std::string& message);

} // namespace platform
