/*
 * Projects a rect through its canvas to shares of the screen, and compares two such results.
 */
#include "support/layout.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"

namespace rimshot {

Rect OnScreen(const RectTransform& rect) {
  const Canvas& canvas = *rect.object().GetInParents<Canvas>();
  const Rect local = rect.LocalRect();
  // Starts inside out, so that the first corner sets both ends.
  Rect shown{Vec2(1e9f), Vec2(-1e9f)};
  for (const Vec2& corner :
       {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
    const Vec2 point = canvas.WorldToScreen(rect.TransformPoint(Vec3(corner, 0))) / Screen::Size();
    shown.min = glm::min(shown.min, point);
    shown.max = glm::max(shown.max, point);
  }
  return shown;
}

bool Overlap(const Rect& a, const Rect& b) {
  constexpr float kSliver = 0.002f;
  const Vec2 low = glm::max(a.min, b.min), high = glm::min(a.max, b.max);
  // Rects that only touch give 0 here and rects apart a negative number; both sides must pass
  // 0.002.
  return high.x - low.x > kSliver && high.y - low.y > kSliver;
}

}  // namespace rimshot
