/*
 * Keeps one global list of timed lines, added only while enabled, and strokes those that have not
 * expired; both adding and drawing prune the list through `Showing`.
 */
#include "engine/render/debug_lines.h"

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/render/draw_context.h"

namespace rimshot {
namespace {

constexpr float kWidthPerDistance = 0.002f;  // about two pixels

}  // namespace

void DebugLines::SetEnabled(bool enabled) { Global<DebugLines>().enabled_ = enabled; }

void DebugLines::Add(Vec3 from, Vec3 to, Color color, float seconds) {
  DebugLines& self = Global<DebugLines>();
  if (!self.enabled_) return;
  Showing();  // drops the expired, even when nothing is ever drawn
  self.lines_.push_back({from, to, color, Global<Timeline>().now + seconds});
}

const std::vector<DebugLines::Line>& DebugLines::Showing() {
  std::vector<Line>& lines = Global<DebugLines>().lines_;
  // The comparison is strict, so a line added for 0 seconds still shows while the timeline stands
  // at the moment of its adding.
  std::erase_if(lines, [now = Global<Timeline>().now](const Line& line) { return line.until < now; });
  return lines;
}

void DebugLines::Draw(DrawContext& context) {
  for (const Line& line : Showing()) {
    // Width grows with the distance of the `from` end, 0.02 at distance 10, so that perspective
    // does not thin out far lines.
    context.Stroke({}, line.from, line.to,
                   glm::distance(line.from, context.view.position) * kWidthPerDistance, line.color);
  }
}

}  // namespace rimshot
