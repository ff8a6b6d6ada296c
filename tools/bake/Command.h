#pragma once

#include <string>
#include <vector>

namespace bake {

/// Does what the command line asks, and throws with a message for the user where it cannot.
void run(const std::vector<std::string>& arguments);

} // namespace bake
