#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "debug/drawing/ddraw_arguments.h"
#include "engine/core/curve.h"
#include "engine/physics/physics.h"
#include "framework/singletons/singleton_mono.h"

namespace rimshot {

/// Timed debug shapes: queue one and forget it. Without a `DDraw` in the loaded scenes the calls do nothing.
class DDraw : public SingletonMono<DDraw> {
 public:
  struct DebugObject {
    enum class DType { Point, Line, Arrow, Direction };

    void Create(DType dtype, float existTime);
    /// Ages and draws it. False once it is over.
    bool Update(float delta);

    DType type = DType::Point;
    Color color;
    bool localFrom = false, localTo = false;  // whether that end follows its transform
    Ref<const Transform> from, to;
    Vec3 fromPos, toPos;
    float timeLeft = -1;  // seconds
  };

  struct NumberCurves {
    Ref<const Component> mono;
    std::vector<Curve> curves;  // the history of each watched number
  };

  using End = DebugEnd;
  using Pen = DebugPen;
  using Ray = DebugRay;
  using RayPen = DebugRayPen;

  static constexpr Color defaultColorLine = kWhite;
  static constexpr Color defaultColorPoint{1, 0, 1, 1};
  static constexpr Color defaultColorArrow{1, 235 / 255.f, 4 / 255.f, 1};
  static constexpr Color defaultColorDirection{0, 1, 0, 1};
  static constexpr Color defaultColorRaycast{0, 1, 1, 1};
  static constexpr Color defaultColorRaycastMiss{1, 0, 0, 1};
  static constexpr Color defaultColorRaycastAfterHit{1, 0, 0, 0.05f};
  static constexpr float dtRedux = 0.95f;  // of the frame time: the life of a shape that is to show once
  static constexpr float pointSize = 0.2f;
  static constexpr float arrowLength = 1, arrowCavity = 0.8f, arrowHeight = 0.3f;
  static constexpr float directionLength = 2;
  static constexpr float directionArrowLength = 1, directionArrowCavity = 0.8f, directionArrowHeight = 0.3f;

  /// An end with a transform is a point in its local space, and follows it; one without is a point of the
  /// world.
  static void DrawSomething(DebugObject::DType dtype, const Transform* from, Vec3 fromPos,
                            const Transform* to, Vec3 toPos, Color color, float existTime);

  static void DrawLine(End from, End to, Pen pen = {});
  static void DrawLine(End from, End to, Color color, float existTime) {
    DrawLine(from, to, {color, existTime});
  }
  static void DrawArrow(End from, End to, Pen pen = {});
  static void DrawPoint(End from, Pen pen = {});
  /// An arrow of fixed length. From an end with a transform, the direction is in its space unless `local` is
  /// cleared.
  static void DrawDirection(Vec3 direction, End from, Pen pen = {}, bool local = true);

  // Each casts the ray, draws it and gives what it hit. Those that end in P mark the hit points too.
  using Hit = std::optional<RaycastHit>;
  using Hits = std::vector<RaycastHit>;
  static Hit Raycast(const Ray& ray, const RayPen& pen = {}) { return First(Cast(ray, pen, {})); }
  static Hit RaycastP(const Ray& ray, const RayPen& pen = {}) {
    return First(Cast(ray, pen, {.addHitPoint = true}));
  }
  static Hits RaycastAll(const Ray& ray, const RayPen& pen = {}) { return Cast(ray, pen, {.all = true}); }
  static Hits RaycastAllP(const Ray& ray, const RayPen& pen = {}) {
    return Cast(ray, pen, {.all = true, .addHitPoint = true});
  }
  static Hit Raycast2D(const Ray& ray, const RayPen& pen = {}) {
    return First(Cast(ray, pen, {.planar = true}));
  }
  static Hit Raycast2DP(const Ray& ray, const RayPen& pen = {}) {
    return First(Cast(ray, pen, {.planar = true, .addHitPoint = true}));
  }
  static Hits RaycastAll2D(const Ray& ray, const RayPen& pen = {}) {
    return Cast(ray, pen, {.planar = true, .all = true});
  }
  static Hits RaycastAll2DP(const Ray& ray, const RayPen& pen = {}) {
    return Cast(ray, pen, {true, true, true});
  }

  /// Adds a key to the history of one of a component's watched numbers: at the real time since launch, or
  /// else one step after the last key.
  static void ControlNumber(const Component& mono, float number, int index, bool timeSinceStartup);
  /// The index into `curves`, or -1.
  static int GetNumberCurveID(const Component& mono);

  // Both have empty slots.
  std::vector<std::unique_ptr<DebugObject>> objects;
  std::vector<std::unique_ptr<NumberCurves>> curves;

 private:
  struct Query {
    bool planar, all, addHitPoint;
  };

  static Hits Cast(Ray ray, const RayPen& pen, Query query);
  static Hit First(const Hits& hits) { return hits.empty() ? Hit() : hits.front(); }

  void LateUpdate() override;
};

}  // namespace rimshot
