/*
 * Records where the object has been and draws it as a ribbon that faces the viewer. `LateUpdate`
 * keeps the points in order of age, with the head last, and `Draw` joins neighbours with quads,
 * taking width and color from each point's age.
 */
#include "engine/render/trail_renderer.h"

#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/render/draw_context.h"

namespace rimshot {
namespace {

constexpr std::size_t kMostPoints = 64;
constexpr float kSpacing = 0.15f;  // of the width: closer points would fold the ribbon at every turn

}  // namespace

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
  type.Extends<Renderer>();
  type.Field("time", &TrailRenderer::time);
  type.Field("width", &TrailRenderer::width);
  type.Field("longestStep", &TrailRenderer::longestStep);
  type.Field("colorGradient", &TrailRenderer::colorGradient);
  type.Field("material", &TrailRenderer::material);
}

void TrailRenderer::LateUpdate() {
  const Point head{transform().Position(), Time::Now()};
  const float scale = transform().WorldScale().x;
  // Comes before the head is added, so a leap leaves a ribbon of one point, which draws nothing.
  if (!points_.empty() && glm::distance(points_.back().position, head.position) > longestStep * scale)
    Clear();
  std::erase_if(points_, [&](const Point& point) { return head.born - point.born > time; });
  // The head slides on until it is far enough from the point before it to stay.
  const std::size_t count = points_.size();
  // The newest stored point is still provisional: at width 0.5 and scale 1 it is replaced until it
  // lies 0.075 from the one before it.
  if (count > 1 &&
      glm::distance(points_[count - 2].position, points_.back().position) < width * scale * kSpacing) {
    points_.pop_back();
  }
  // When full, the ribbon loses its tail end and not its head.
  if (points_.size() == kMostPoints) points_.erase(points_.begin());
  points_.reserve(kMostPoints);
  points_.push_back(head);
}

void TrailRenderer::Draw(DrawContext& context) {
  const Color tint = material ? material->GetColor("_Color") : kWhite;
  const Brush brush{.additive = material && material->blend == Blend::Additive};
  const float halfWidth = width * transform().WorldScale().x / 2;
  const int last = int(points_.size()) - 1;
  PaintVertex left, right;
  Vec3 previousAcross;
  for (int index = 0; index <= last; ++index) {
    const Point& point = points_[index];
    // The ends have one neighbour, so the index is clamped and the point itself stands in for the
    // other.
    const Vec3 heading =
        points_[std::min(index + 1, last)].position - points_[std::max(index - 1, 0)].position;
    Vec3 across = Normalized(glm::cross(heading, point.position - context.view.position));
    if (glm::dot(across, previousAcross) < 0) across = -across;  // a bounce must not twist it
    previousAcross = across;
    // Measured from the newest point, not the clock, so the head has full width. With `time` 0.3,
    // a point 0.15 seconds older has half of it.
    const float age = Clamp01((points_.back().born - point.born) / time);
    const Color color = colorGradient.Evaluate(age) * tint;
    const Vec3 reach = across * halfWidth * (1 - age);
    const PaintVertex nextLeft{point.position - reach, {}, color},
        nextRight{point.position + reach, {}, color};
    if (index > 0) context.painter.Quad(brush, {left, right, nextRight, nextLeft});
    left = nextLeft;
    right = nextRight;
  }
}

}  // namespace rimshot
