#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace rimshot {

class Loader;
struct Node;

/// Where an object is. "Local" is relative to the parent; everything else is in world space.
/// In data: `position`, `rotation` (Euler degrees, or one number for z) and `scale`, on the object itself.
class Transform : public Component {
 public:
  static void Describe(Type<Transform>& type);

  virtual Vec3 LocalPosition() const { return localPosition_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalScale() const { return localScale_; }
  virtual void SetLocalPosition(Vec3 position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 Position() const { return Matrix()[3]; }
  Quat Rotation() const;
  /// The product of the scales down to this object; exact only without rotations among uneven ones.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(const Quat& rotation);

  /// Local space to world space.
  const Mat4& Matrix() const;
  Vec3 TransformPoint(Vec3 local) const { return Matrix() * Vec4(local, 1); }
  /// An axis that is scaled to nothing gives 0.
  Vec3 InverseTransformPoint(Vec3 world) const;

  Transform* Parent() const;

  /// Forgets the cached world pose of this object and all below it.
  void OnFieldChanged() override;

 private:
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1};

  mutable Mat4 matrix_;
  mutable Quat rotation_;
  mutable bool stale_ = true;  // when set, it is set on all descendants too
};

/// The part of the parent's rect that a rect is tied to, in fractions of it. In data: a name (`center`,
/// `top`, `bottom_left`, `fill`, `top_edge`, `left_edge`, ...), `[x, y]`, or `[minX, minY, maxX, maxY]`.
struct Anchors {
  void Load(const Node& node, Loader& loader);

  Vec2 min{0.5f}, max{0.5f};
};

/// A transform with a rectangle, laid out within its parent's. In data: `rect: {anchor, at, size, pivot}`.
class RectTransform : public Transform {
 public:
  static void Describe(Type<RectTransform>& type);

  /// The pivot's offset from the anchors.
  Vec2 AnchoredPosition() const { return at_; }
  /// The size beyond the span of the anchors: the whole size when they are one point.
  Vec2 SizeDelta() const { return size_; }
  Anchors anchors() const { return anchors_; }
  Vec2 Pivot() const { return pivot_; }
  void SetAnchoredPosition(Vec2 at);
  void SetSizeDelta(Vec2 size);
  void SetAnchors(Anchors anchors);
  void SetPivot(Vec2 pivot);

  Vec2 Size() const;
  /// The rectangle in local space, whose origin is the pivot.
  Rect LocalRect() const;

  Vec3 LocalPosition() const override;
  void SetLocalPosition(Vec3 position) override;

 private:
  Rect ParentRect() const;
  Vec2 AnchorPoint() const;

  Anchors anchors_;
  Vec2 at_;
  Vec2 size_;
  Vec2 pivot_{0.5f};
};

}  // namespace rimshot
