#pragma once

#include <string>

#include "bake/Json.h"

namespace bake {

using Easing = double (*)(double);

Easing easingNamed(const std::string& name);

/// Mixes numbers, and strings that differ only in their numbers and colours. Anything else stays `from`.
Json blend(const Json& from, const Json& to, double share);

} // namespace bake
