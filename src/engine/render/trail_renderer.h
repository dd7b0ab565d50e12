#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/render/renderer.h"

namespace rimshot {

/// A ribbon along the way that its object has come, which tapers to nothing.
class TrailRenderer : public Renderer {
 public:
  static void Describe(Type<TrailRenderer>& type);

  void Clear() { points_.clear(); }
  void Draw(DrawContext& context) override;

  float time = 0.3f;         // seconds that a point lasts
  float width = 0.5f;        // at the head, in local units
  float longestStep = 1.5f;  // a longer move in one frame is a leap, which starts a new ribbon
  Gradient colorGradient;    // from the head to the tail
  Ref<Material> material;

 private:
  struct Point {
    Vec3 position;
    double born;
  };

  void LateUpdate() override;
  void OnDisable() override { Clear(); }

  std::vector<Point> points_;  // oldest first
};

}  // namespace rimshot
