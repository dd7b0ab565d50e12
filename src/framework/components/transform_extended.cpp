/*
 * Copies position, rotation and scale between the object's transform and three vectors, once per
 * update. Each of the three has its own direction and its own choice of world or local space, so
 * one may be driven while another is only read. The Set styles write to the transform and the Read
 * styles take from it.
 */
#include "framework/components/transform_extended.h"

#include "engine/core/type.h"

namespace rimshot {

void TransformExtended::Describe(Type<TransformExtended>& type) {
  type.Field("updPosition", &TransformExtended::updPosition);
  type.Field("updRotation", &TransformExtended::updRotation);
  type.Field("updScale", &TransformExtended::updScale);
  type.Field("position", &TransformExtended::position);
  type.Field("rotation", &TransformExtended::rotation);
  type.Field("scale", &TransformExtended::scale);
}

void TransformExtended::Update() {
  using enum UpdaterStyle;
  Transform& pose = transform();
  switch (updPosition) {
    case SetGlobal: pose.SetPosition(position); break;
    case SetLocal: pose.SetLocalPosition(position); break;
    case ReadGlobal: position = pose.Position(); break;
    case ReadLocal: position = pose.LocalPosition(); break;
    case DoNothing: break;
  }
  switch (updRotation) {
    case SetGlobal: pose.SetRotation(Euler(rotation)); break;
    case SetLocal: pose.SetLocalRotation(Euler(rotation)); break;
    case ReadGlobal: rotation = EulerAngles(pose.Rotation()); break;
    case ReadLocal: rotation = EulerAngles(pose.LocalRotation()); break;
    case DoNothing: break;
  }
  switch (updScale) {
    case SetGlobal: SetWorldScale(scale); break;
    case SetLocal: pose.SetLocalScale(scale.Value()); break;
    case ReadGlobal: scale = pose.WorldScale(); break;
    case ReadLocal: scale = pose.LocalScale(); break;
    case DoNothing: break;
  }
}

// By the parent's scale, not the object's own: that may be 0, and would then never recover.
void TransformExtended::SetWorldScale(Vec3 wanted) {
  // An object without a parent divides by 1, so its local scale is the wanted one. Under a parent
  // of scale 4, a wanted 2 becomes 0.5.
  const Vec3 above = transform().Parent() ? transform().Parent()->WorldScale() : Vec3(1);
  // One zero axis above would make the division infinite, so the local scale is left alone until
  // the parent has a size again.
  if (above.x * above.y * above.z != 0) transform().SetLocalScale(wanted / above);
}

}  // namespace rimshot
