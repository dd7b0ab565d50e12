#pragma once

#include "engine/core/math.h"

namespace rimshot {

class RectTransform;

/// Where a rect under a canvas shows, in shares of the screen from the bottom left.
Rect OnScreen(const RectTransform& rect);

/// Whether two rects on the screen share more than a sliver.
bool Overlap(const Rect& a, const Rect& b);

}  // namespace rimshot
