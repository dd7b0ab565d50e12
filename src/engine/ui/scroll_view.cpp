/*
 * Moves the content by its anchored position, under the finger during a drag and by its own speed
 * afterwards. `OnDrag` places the content, and `LateUpdate` either measures the speed of that
 * movement or, once the finger is up, hands over to `Coast`. Both keep to the range that `Travel`
 * works out afresh, so a change in the size of view or content takes effect at once.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/core/type.h"

namespace rimshot {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.135f;
constexpr float kRestingSpeed = 1;
constexpr float kSpringRate = 18;         // per second, of the critically damped return from beyond an end
constexpr float kPullResistance = 0.55f;  // how much of a small pull past an end the content follows
constexpr float kSpeedSmoothing = 20;     // per second; a finger's speed is noisy from frame to frame

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
  type.Extends<Control>();
  type.Field("content", &ScrollView::content, Required);
  type.Field("horizontal", &ScrollView::horizontal);
  type.Field("vertical", &ScrollView::vertical);
  type.Field("inertia", &ScrollView::inertia);
}

// The anchored positions at which the content fills the view. Content that is too small rests at the top
// left.
Rect ScrollView::Travel() const {
  const Rect view = rect().LocalRect();
  const Rect extent = content->LocalRect();
  const Vec2 offset = content->AnchoredPosition() - Vec2(content->LocalPosition());
  // At `low` the right and top edges of content and view meet, at `high` the left and bottom ones.
  // With a view from 0 to 100, content from 0 to 300 and no offset, x runs from -200 to 0. Content
  // from 0 to 60 would give 40 and 0; x then collapses to 0, the left, and y to 40, the top.
  const Vec2 low = offset + view.max - extent.max;
  const Vec2 high = offset + view.min - extent.min;
  return {{std::min(low.x, high.x), low.y}, {high.x, std::max(low.y, high.y)}};
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect travel = Travel();
  // The floor of 1 avoids a division by zero when the content fits the view. An axis that does not
  // scroll reads 0.
  return (travel.max - content->AnchoredPosition()) / glm::max(travel.Size(), 1.f) * Axes();
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  const Rect travel = Travel();
  // The axes serve as weights of 0 or 1: an axis that does not scroll keeps its position.
  content->SetAnchoredPosition(
      glm::mix(content->AnchoredPosition(), travel.max - travel.Size() * position, Axes()));
  velocity = {};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging_ = true;
  velocity = {};
  lastPosition_ = content->AnchoredPosition();
  // Taken from the point of the press, not from where the drag was recognised, so the first
  // `OnDrag` also makes up the distance spent on the threshold.
  grip_ = lastPosition_ - PointerIn(transform(), {.position = event.pressPosition});
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const Rect travel = Travel();
  const Vec2 wanted = PointerIn(transform(), event) + grip_;
  const Vec2 allowed = glm::clamp(wanted, travel.min, travel.max);
  const Vec2 pull = (wanted - allowed) * kPullResistance;
  // The further the pull, the less the content follows, and the stretch stays below the view's
  // size. In a view of 200, a pull of 100 past the end is first cut to 55 and then to 55 / 1.275,
  // about 43.
  const Vec2 stretch = pull / (1.f + glm::abs(pull) / rect().Size());
  content->SetAnchoredPosition(glm::mix(content->AnchoredPosition(), allowed + stretch, Axes()));
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::OnDisable() {
  dragging_ = false;
  velocity = {};
}

void ScrollView::LateUpdate() {
  const float seconds = Time::RealDelta();
  if (seconds <= 0) return;
  if (!dragging_) return Coast(seconds);
  const Vec2 position = content->AnchoredPosition();
  // Measured here because `OnDrag` comes only when the pointer moves: a finger that rests before
  // lifting brings the speed down, and nothing is flung. At 60 frames a second each frame closes a
  // third of the gap.
  velocity = Lerp(velocity, (position - lastPosition_) / seconds, seconds * kSpeedSmoothing);
  lastPosition_ = position;
}

void ScrollView::Coast(float seconds) {
  const Rect travel = Travel();
  Vec2 position = content->AnchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    if (Axes()[axis] == 0) continue;
    float& speed = velocity[axis];
    const float end = std::clamp(position[axis], travel.min[axis], travel.max[axis]);
    if (const float excess = position[axis] - end; excess != 0) {
      // This is the exact solution of the damped spring, so a long frame cannot make it unstable.
      // An excess of 10 at rest becomes 13 * 0.741, about 9.6, after a sixtieth of a second.
      const float decay = std::exp(-kSpringRate * seconds);
      const float drift = (speed + kSpringRate * excess) * seconds;
      position[axis] = end + (excess + drift) * decay;
      speed = (speed - kSpringRate * drift) * decay;
    } else {
      // The power makes the slowing independent of the frame rate: 1000 units a second become 135
      // after one second.
      speed =
          inertia && std::abs(speed) > kRestingSpeed ? speed * std::pow(kSpeedLeftAfterASecond, seconds) : 0;
      position[axis] += speed * seconds;
    }
  }
  if (position != content->AnchoredPosition()) content->SetAnchoredPosition(position);
}

}  // namespace rimshot
