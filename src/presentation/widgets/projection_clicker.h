#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace rimshot {

class Camera;
class Vector2InstantVariable;
class Vector2Trigger;
struct Touch;

/// Carries touches into the world: it feeds a cursor variable, and raises a trigger where one begins or ends.
class TouchProjector : public Behaviour {
 public:
  static void Describe(Type<TouchProjector>& type);

  /// Of the first touch; zero without one.
  virtual Vec2 GetCursorPos() const = 0;
  Vec3 GetCursorWorldPos(float depth) const;

  Ref<Vector2Trigger> onBegan;
  Ref<Vector2Trigger> onEnded;
  Ref<Vector2InstantVariable> cursorTarget;

 protected:
  Vec3 Project(const Touch& touch, float depth) const;

 private:
  void Start() override;
  void Update() override;
  /// What the triggers carry.
  virtual Vec2 Locate(const Touch& touch) const = 0;

  Ref<Camera> _camera;
};

/// Projects to a fixed depth. The cursor is the point's (x, y); the triggers carry its (x, z).
class ProjectionClicker : public TouchProjector {
 public:
  static void Describe(Type<ProjectionClicker>& type);

  Vec2 GetCursorPos() const override { return GetCursorWorldPos(distance); }

  float distance = 0;

 private:
  Vec2 Locate(const Touch& touch) const override;
};

/// Projects onto the first collider of `planeMask` between two depths.
class ProjectionClicker2 : public TouchProjector {
 public:
  enum class Axis { XY, XZ };

  static void Describe(Type<ProjectionClicker2>& type);

  Vec2 GetCursorPos() const override;

  Axis axis = Axis::XY;
  unsigned planeMask = 0;
  float distance0 = 0;
  float distanceMax = 0;

 private:
  Vec2 Locate(const Touch&) const override { return GetCursorPos(); }
};

}  // namespace rimshot
