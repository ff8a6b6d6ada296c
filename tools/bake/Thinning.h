#pragma once

#include "bake/Bitmap.h"

namespace bake {

/// The fewest columns and rows from which linear filtering gives a straight-alpha bitmap back, too closely
/// for the eye to tell. The corner pixels of the result stand for the corner pixels of `full`.
Bitmap thinned(const Bitmap& full);

} // namespace bake
