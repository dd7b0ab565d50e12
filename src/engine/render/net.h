#pragma once

#include <array>
#include <optional>

#include "engine/render/renderer.h"

namespace rimshot {

/// A basketball net of crossing cords that hangs down from a circle in its object's xz plane. The material
/// gives
/// `_CordColor`, `_FarCordColor` and `_OutlineColor`. It is stiff unless the object also has an enabled
/// `Cloth`.
class NetRenderer : public Renderer {
 public:
  static constexpr int kColumns = 9;  // this many cords run each way round
  static constexpr int kRows = 4;     // of knots; the first is tied to the ring
  /// Row by row, from the top.
  using Knots = std::array<Vec3, kColumns * kRows>;

  static void Describe(Type<NetRenderer>& type);

  /// The two knots of the row above from which a knot hangs.
  static std::array<int, 2> Above(int knot);

  /// Where the knots are when nothing moves, in world space.
  Knots RestingKnots() const;

  void Draw(DrawContext& context) override;

  float radius = 0.5f;
  float bottomRadius = 0.31f;
  float length = 0.86f;
  float cordWidth = 0.036f;
  float outlineWidth = 0.018f;
  Ref<Material> material;
};

/// Lets the net on its object sag, trail behind and swing.
class Cloth : public Behaviour {
 public:
  static void Describe(Type<Cloth>& type);

  /// In world space; none until it has taken a step.
  const NetRenderer::Knots* Knots() const { return moving_ ? &knots_ : nullptr; }

  float stiffness = 95;  // per second squared: the pull of the lowest knots towards their resting places
  float drag = 6.5f;     // per second
  float weight = 22;     // units per second squared
  std::optional<float> floorHeight;  // a world y below which no knot sinks

 private:
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override { moving_ = false; }
  void Step(const NetRenderer::Knots& rest, Vec3 sag, float seconds);
  void Restrain(int knot, const NetRenderer::Knots& rest);

  Ref<NetRenderer> net_;
  NetRenderer::Knots knots_, velocities_;
  bool moving_ = false;
};

}  // namespace rimshot
