#include "engine/render/net.h"

#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/render/draw_context.h"

namespace rimshot {
namespace {

constexpr int kColumns = NetRenderer::kColumns, kRows = NetRenderer::kRows, kKnots = kColumns * kRows;
constexpr float kFarCordShare = 0.7f;     // of a near cord's width
constexpr float kFarSideFrom = 0.3f;      // how far a cord must face away from the view to count as far
constexpr float kLongestStep = 1.f / 30;  // seconds; the springs would not survive a longer one
constexpr float kLeap = 2;                // local units in a frame: the net is carried along, not swung
constexpr float kFarthestSwing = 0.36f;   // of a knot's distance from the ring: the net never crumples
constexpr float kStretch = 1.08f;         // the most that a cord gives

/// Knots lie a half column on in every row, which makes the diamonds.
const NetRenderer::Knots kOutwards = [] {
  NetRenderer::Knots directions;
  for (int knot = 0; knot < kKnots; ++knot) {
    const float angle = 2 * kPi * (knot % kColumns + 0.5f * (knot / kColumns)) / kColumns;
    directions[knot] = {std::sin(angle), 0, std::cos(angle)};
  }
  return directions;
}();

}  // namespace

void NetRenderer::Describe(Type<NetRenderer>& type) {
  type.Extends<Renderer>();
  type.Field("radius", &NetRenderer::radius);
  type.Field("bottomRadius", &NetRenderer::bottomRadius);
  type.Field("length", &NetRenderer::length);
  type.Field("cordWidth", &NetRenderer::cordWidth);
  type.Field("outlineWidth", &NetRenderer::outlineWidth);
  type.Field("material", &NetRenderer::material, Required);
}

std::array<int, 2> NetRenderer::Above(int knot) {
  const int rowAbove = (knot / kColumns - 1) * kColumns;
  return {rowAbove + knot % kColumns, rowAbove + (knot + 1) % kColumns};
}

NetRenderer::Knots NetRenderer::RestingKnots() const {
  const Mat4& toWorld = transform().Matrix();
  Knots knots;
  for (int knot = 0; knot < kKnots; ++knot) {
    const float down = float(knot / kColumns) / (kRows - 1);
    const float reach =
        Lerp(radius, bottomRadius, down * (1.5f - 0.5f * down));  // narrows fastest at the top
    knots[knot] = toWorld * Vec4(kOutwards[knot] * reach - Vec3(0, length * down, 0), 1);
  }
  return knots;
}

void NetRenderer::Draw(DrawContext& context) {
  const Cloth* cloth = object().Get<Cloth>();
  const Knots knots = cloth && cloth->Knots() ? *cloth->Knots() : RestingKnots();
  const Vec3 sight =
      glm::conjugate(transform().Rotation()) * (transform().Position() - context.view.position);
  const Vec3 away = Normalized(Vec3(sight.x, 0, sight.z));
  const auto* override = object().GetInParents<MaterialOverride>();
  const float scale = transform().WorldScale().x;

  const auto drawCords = [&](bool far, float width, std::string_view colorProperty) {
    const Color color = MaterialOverride::Apply(override, *material, colorProperty);
    for (int knot = kColumns; knot < kKnots; ++knot) {
      for (const int above : Above(knot)) {
        if ((glm::dot(kOutwards[knot] + kOutwards[above], away) > 2 * kFarSideFrom) != far) continue;
        context.Stroke({.depthTest = true}, knots[above], knots[knot], width * scale, color);
      }
    }
  };
  drawCords(true, cordWidth * kFarCordShare, "_FarCordColor");
  drawCords(false, cordWidth + 2 * outlineWidth, "_OutlineColor");
  drawCords(false, cordWidth, "_CordColor");
}

void Cloth::Describe(Type<Cloth>& type) {
  type.Field("stiffness", &Cloth::stiffness);
  type.Field("drag", &Cloth::drag);
  type.Field("weight", &Cloth::weight);
}

void Cloth::Awake() { net_ = object().Get<NetRenderer>(); }

void Cloth::LateUpdate() {
  const NetRenderer::Knots rest = net_->RestingKnots();
  const float scale = transform().WorldScale().x;
  if (!moving_) {
    knots_ = rest;
    velocities_ = {};
    moving_ = true;
  } else if (const Vec3 move = rest[0] - knots_[0]; glm::length(move) > kLeap * scale) {
    for (Vec3& knot : knots_) knot += move;
  }
  // The resting shape is that of a net that already hangs straight, so only a tilt adds weight.
  const Vec3 down(0, -weight * scale, 0);
  Step(rest, down - transform().Rotation() * down, std::min(Time::Delta(), kLongestStep));
}

void Cloth::Step(const NetRenderer::Knots& rest, Vec3 sag, float seconds) {
  std::copy_n(rest.begin(), kColumns, knots_.begin());
  for (int knot = kColumns; knot < kKnots; ++knot) {
    const float pull = stiffness * (kRows - 1) / (knot / kColumns);
    const Vec3 before = knots_[knot];
    Vec3& velocity = velocities_[knot];
    velocity += ((rest[knot] - before) * pull + sag - velocity * drag) * seconds;
    knots_[knot] += velocity * seconds;
    Restrain(knot, rest);
    if (seconds > 0)
      velocity =
          Lerp(velocity, (knots_[knot] - before) / seconds, 0.5f);  // a taut cord soaks up half the jerk
  }
}

void Cloth::Restrain(int knot, const NetRenderer::Knots& rest) {
  Vec3& position = knots_[knot];
  const auto tether = [&](Vec3 anchor, float reach) {
    const float distance = glm::distance(position, anchor);
    if (distance > reach) position = Lerp(anchor, position, reach / distance);
  };
  tether(rest[knot], kFarthestSwing * glm::distance(rest[knot], rest[knot % kColumns]));
  for (const int above : NetRenderer::Above(knot))
    tether(knots_[above], kStretch * glm::distance(rest[knot], rest[above]));
  if (floorHeight) position.y = std::max(position.y, *floorHeight);
}

}  // namespace rimshot
