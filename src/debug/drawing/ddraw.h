#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/color.h"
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
  static void DrawLine(const Transform* from, Vec3 fromPos, const Transform* to, Vec3 toPos, Color color,
                       float existTime);
  static void DrawLine(Vec3 from, Vec3 to, Color color = defaultColorLine,
                       std::optional<float> existTime = {});
  static void DrawLine(Vec3 from, Vec3 to, float existTime) {
    DrawLine(from, to, defaultColorLine, existTime);
  }

  std::vector<std::unique_ptr<DebugObject>> objects;  // with empty slots

 private:
  void LateUpdate() override;
};

}  // namespace rimshot
