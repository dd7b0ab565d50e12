/*
 * Draws trees of UI objects and finds the controls under a screen point. Both walks go depth
 * first, parents before children, so hits reversed are in order from the top. Both also rest on
 * `ViewProjection`, which keeps touches on what is seen. It depends on the height of the rect, so
 * `FitScreen` has to come first.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/screen.h"
#include "engine/core/type.h"
#include "engine/render/draw_context.h"
#include "engine/render/painter.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"

namespace rimshot {
namespace {

constexpr float kFieldOfView = 25;  // narrow, so that a model near the edge is not seen from the side
// As multiples of the distance from the eye to the canvas.
constexpr float kNearPlane = 0.2f;
constexpr float kFarPlane = 3;

// Entries outlive a disabling and can be null, so readers check them.
struct KnownCanvases {
  std::vector<Ref<Canvas>> list;
};

Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.min, b.min);
  // Rects that do not meet give an empty one, not an inverted one: 0 to 10 with 20 to 30 gives 20
  // to 20.
  return {min, glm::max(min, glm::min(a.max, b.max))};
}

void DrawTree(const GameObject& object, DrawContext& context, float opacity) {
  // Multiplied in before the test, so a group at zero hides its own object and the whole subtree.
  if (const CanvasGroup* group = object.Get<CanvasGroup>()) opacity *= group->alpha;
  if (!object.ActiveSelf() || opacity <= 0) return;

  Painter& painter = context.painter;
  // Put back at the end, so that a mask does not clip its siblings. The returns above and below
  // happen before the clip is changed.
  const std::optional<Rect> outerClip = painter.Clip();
  if (object.Get<Mask>()) {
    if (const Vec2 size = object.rect().Size(); size.x <= 0 || size.y <= 0) return;
    const Rect area = painter.ToViewport(object.transform().Matrix(), object.rect().LocalRect());
    painter.SetClip(outerClip ? Intersection(area, *outerClip) : area);
  }
  for (const auto& component : object.Components()) {
    // Ends only this object's components; `Passing` and the children still follow.
    if (!context.Drawing()) break;
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
      if (graphic->Enabled()) graphic->Paint(painter, opacity);
    } else if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
      // The root's components include the canvas whose `Draw` started this walk; drawing it here
      // would recurse without end.
      if (renderer->Enabled() && !dynamic_cast<Canvas*>(renderer)) renderer->Draw(context);
    }
  }
  context.Passing(object);
  for (const auto& child : object.Children()) DrawTree(*child, context, opacity);
  painter.SetClip(outerClip);
}

}  // namespace

std::vector<Canvas*> Canvas::All() {
  std::vector<Canvas*> canvases;
  for (Canvas* canvas : Global<KnownCanvases>().list) {
    if (canvas && canvas->ActiveAndEnabled()) canvases.push_back(canvas);
  }
  // Stable, then reversed: among equal orders the one enabled last comes first. A and B at 0, then
  // C at 1, give C, B, A.
  std::ranges::stable_sort(canvases, {}, &Canvas::order);
  std::ranges::reverse(canvases);
  return canvases;
}

void Canvas::OnEnable() {
  auto& known = Global<KnownCanvases>().list;
  // Removing it before adding it prevents duplicates and moves a canvas that is enabled again to
  // the end.
  std::erase_if(known, [this](Canvas* canvas) { return !canvas || canvas == this; });
  known.emplace_back(this);
  FitScreen();
}

void Canvas::FitAll() {
  for (Canvas* canvas : Global<KnownCanvases>().list) {
    if (canvas) canvas->FitScreen();
  }
}

void Canvas::FitScreen() {
  const Vec2 size(kWidth, kWidth / Screen::Aspect());
  if (rect().SizeDelta() != size) rect().SetSizeDelta(size);
}

// The distance at which the rect's height just fills the field of view: about 4870 units for a
// height of 2160.
float Canvas::EyeDistance() const { return rect().Size().y / 2 / std::tan(kFieldOfView / 2 * kDegToRad); }

Mat4 Canvas::ViewProjection() const {
  const float distance = EyeDistance();
  const Mat4 projection = glm::perspective(kFieldOfView * kDegToRad, Screen::Aspect(), distance * kNearPlane,
                                           distance * kFarPlane);
  // Takes the world into canvas space, then moves it away from the eye, which `Draw` places at z =
  // -distance.
  return glm::translate(projection, {0, 0, distance}) * glm::inverse(transform().Matrix());
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
  const Vec4 clip = ViewProjection() * Vec4(world, 1);
  return (Vec2(clip) / clip.w * 0.5f + 0.5f) * Screen::Size();
}

std::optional<Vec2> Canvas::ScreenToLocal(const Transform& transform, Vec2 screenPoint) const {
  // Without z on either side, the projection of a plane is a 3x3 matrix that can be inverted.
  const Mat4 toClip = ViewProjection() * transform.Matrix();
  const auto flat = [](Vec4 column) { return Vec3(column.x, column.y, column.w); };
  // Columns x, y and translation remain, since points on the plane have z = 0; the depth row is
  // dropped because a screen point has no depth.
  const glm::mat3 projection(flat(toClip[0]), flat(toClip[1]), flat(toClip[3]));
  if (glm::determinant(projection) == 0) return std::nullopt;
  const Vec3 local = glm::inverse(projection) * Vec3(screenPoint / Screen::Size() * 2.f - 1.f, 1);
  // The inverse gives the point only up to a factor, which this division removes.
  return Vec2(local) / local.z;
}

bool Canvas::Covers(const GameObject& object, Vec2 screenPoint) const {
  const std::optional<Vec2> local = ScreenToLocal(object.transform(), screenPoint);
  return local && object.rect().LocalRect().Contains(*local);
}

std::vector<Control*> Canvas::Raycast(Vec2 screenPoint) const {
  std::vector<Control*> hits;
  CollectHits(object(), screenPoint, hits);
  std::ranges::reverse(hits);
  return hits;
}

void Canvas::CollectHits(const GameObject& object, Vec2 screenPoint, std::vector<Control*>& hits) const {
  if (!object.ActiveSelf()) return;
  const CanvasGroup* group = object.Get<CanvasGroup>();
  // `interactable` plays no part here, so a disabled control still catches the touch.
  if (group && (!group->blocksRaycasts || group->alpha <= 0)) return;
  if (object.Get<Mask>() && !Covers(object, screenPoint)) return;

  if (Control* control = object.Get<Control>(); control && control->Enabled()) {
    const Graphic* graphic = object.Get<Graphic>();
    // Without a graphic the rect alone decides. A cleared `raycastTarget` skips this control, but
    // its children are still tried.
    if ((!graphic || graphic->raycastTarget) && Covers(object, screenPoint)) hits.push_back(control);
  }
  for (const auto& child : object.Children()) CollectHits(*child, screenPoint, hits);
}

void Canvas::Draw(DrawContext& context) {
  // Must precede `EyeDistance` and `ViewProjection`, which read the rect's height.
  FitScreen();
  context.Begin({.position = transform().TransformPoint({0, 0, -EyeDistance()}),
                 .rotation = transform().Rotation(),
                 .viewProjection = ViewProjection()});
  DrawTree(object(), context, 1);
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
  type.Field("alpha", &CanvasGroup::alpha);
  type.Field("interactable", &CanvasGroup::interactable);
  type.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace rimshot
