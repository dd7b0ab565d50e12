/*
 * Places objects in the world by combining their local pose with their parents', and lays
 * rectangles out within the parent's. World poses are cached: the setters mark an object and its
 * descendants stale through `OnFieldChanged`, and the next `Matrix` call works out again what it
 * needs up the chain. `RectTransform` joins in by deriving its local position from anchors, offset
 * and pivot.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"
#include "engine/core/type.h"

namespace rimshot {

void Transform::Describe(Type<Transform>& type) {
  type.Field("position", &Transform::localPosition_);
  type.Field("rotation", &Transform::localRotation_);
  type.Field("scale", &Transform::localScale_);
  type.Action("SetActive", &Transform::SetActive);
}

void Transform::SetLocalPosition(Vec3 position) {
  localPosition_ = position;
  OnFieldChanged();
}

void Transform::SetLocalRotation(const Quat& rotation) {
  localRotation_ = rotation;
  OnFieldChanged();
}

void Transform::SetLocalScale(Vec3 scale) {
  localScale_ = scale;
  OnFieldChanged();
}

Quat Transform::Rotation() const {
  // Called for its side effect: it brings the cached `rotation_` up to date.
  Matrix();
  return rotation_;
}

Vec3 Transform::WorldScale() const { return Parent() ? Parent()->WorldScale() * localScale_ : localScale_; }

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(Parent() ? Parent()->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
  // The conjugate undoes a rotation only while the quaternion has unit length.
  SetLocalRotation(Parent() ? glm::conjugate(Parent()->Rotation()) * rotation : rotation);
}

const Mat4& Transform::Matrix() const {
  if (!stale_) return matrix_;
  matrix_ = glm::mat4_cast(localRotation_);
  // Scaling the columns of the rotation matrix makes the scale act first, along the object's own
  // axes.
  for (int axis = 0; axis < 3; ++axis) matrix_[axis] *= localScale_[axis];
  // The virtual getter, not the field, so that a rect contributes its laid-out position.
  matrix_[3] = Vec4(LocalPosition(), 1);
  rotation_ = localRotation_;
  if (const Transform* parent = Parent()) {
    // This call must come before the next line: it also refreshes the parent's `rotation_`, which
    // is read there directly.
    matrix_ = parent->Matrix() * matrix_;
    rotation_ = parent->rotation_ * rotation_;
  }
  stale_ = false;
  return matrix_;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  // Undoes one level at a time from the root down, each in the order translation, rotation, scale.
  // No matrix is inverted, so a scale of 0 can be handled per axis.
  const Vec3 inParent = Parent() ? Parent()->InverseTransformPoint(world) : world;
  Vec3 local = glm::conjugate(localRotation_) * (inParent - LocalPosition());
  for (int axis = 0; axis < 3; ++axis)
    local[axis] = localScale_[axis] == 0 ? 0 : local[axis] / localScale_[axis];
  return local;
}

Transform* Transform::Parent() const {
  const GameObject* parent = object().Parent();
  return parent ? &parent->transform() : nullptr;
}

void Transform::OnFieldChanged() {
  // An object already stale has stale descendants, so the walk can stop here. That holds because
  // `Matrix` refreshes the parents before it clears an object's own flag.
  if (std::exchange(stale_, true)) return;
  for (const auto& child : object().Children()) child->transform().OnFieldChanged();
}

void Anchors::Load(const Node& node, Loader&) {
  if (node.IsList()) {
    // Indexing from both ends lets two numbers serve as both corners: `[0, 1]` gives min (0, 1)
    // and max (0, 1).
    const auto& numbers = node.items.size() == 2 ? node.items : node.List(4, 4);
    min = {numbers[0].Float(), numbers[1].Float()};
    max = {numbers[numbers.size() - 2].Float(), numbers.back().Float()};
    return;
  }
  static const std::pair<std::string_view, Anchors> kNamed[] = {
      {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"fill", {{0, 0}, {1, 1}}},
      {"top", {{0.5f, 1}, {0.5f, 1}}},          {"top_edge", {{0, 1}, {1, 1}}},
      {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"bottom_edge", {{0, 0}, {1, 0}}},
      {"left", {{0, 0.5f}, {0, 0.5f}}},         {"left_edge", {{0, 0}, {0, 1}}},
      {"right", {{1, 0.5f}, {1, 0.5f}}},        {"right_edge", {{1, 0}, {1, 1}}},
      {"top_left", {{0, 1}, {0, 1}}},           {"top_right", {{1, 1}, {1, 1}}},
      {"bottom_left", {{0, 0}, {0, 0}}},        {"bottom_right", {{1, 0}, {1, 0}}}};
  for (const auto& [name, anchors] : kNamed) {
    if (name != node.Text()) continue;
    *this = anchors;
    return;
  }
  node.Fail("unknown anchor '" + node.text + "'");
}

void RectTransform::Describe(Type<RectTransform>& type) {
  type.Extends<Transform>();
  type.Field("anchor", &RectTransform::anchors_);
  type.Field("at", &RectTransform::at_);
  type.Field("size", &RectTransform::size_);
  type.Field("pivot", &RectTransform::pivot_);
}

void RectTransform::SetAnchoredPosition(Vec2 at) {
  at_ = at;
  OnFieldChanged();
}

void RectTransform::SetSizeDelta(Vec2 size) {
  size_ = size;
  OnFieldChanged();
}

void RectTransform::SetAnchors(Anchors anchors) {
  anchors_ = anchors;
  OnFieldChanged();
}

void RectTransform::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  OnFieldChanged();
}

Vec2 RectTransform::Size() const {
  // Stretched between anchors 0 and 1 in a parent 400 wide, a `size_` of -20 gives 380.
  return anchors_.min == anchors_.max ? size_ : size_ + ParentRect().Size() * (anchors_.max - anchors_.min);
}

Rect RectTransform::LocalRect() const {
  const Vec2 size = Size();
  // A width of 100 with a pivot of 0.25 runs from -25 to 75.
  return {-size * pivot_, size * (1.f - pivot_)};
}

// Only z comes from the inherited position; its x and y have no effect on a rect.
Vec3 RectTransform::LocalPosition() const { return {AnchorPoint() + at_, Transform::LocalPosition().z}; }

void RectTransform::SetLocalPosition(Vec3 position) {
  // Solves `LocalPosition` for `at_`, so that the getter gives back the position set here, until
  // the anchors, pivot or parent's rect change.
  at_ = Vec2(position) - AnchorPoint();
  Transform::SetLocalPosition({0, 0, position.z});
}

Rect RectTransform::ParentRect() const {
  const GameObject* parent = object().Parent();
  return parent && parent->HasRect() ? parent->rect().LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
  const Rect parent = ParentRect();
  // The pivot picks the point within the anchors' span: with a parent from -200 to 200, anchors 0
  // to 1 and a pivot of 0.25, x is -200 + 400 * 0.25 = -100.
  return parent.min + parent.Size() * (anchors_.min + (anchors_.max - anchors_.min) * pivot_);
}

}  // namespace rimshot
