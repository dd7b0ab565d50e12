#include "debug/drawing/ddraw.h"

#include "engine/core/time.h"
#include "framework/helpers/framework_extensions.h"

namespace rimshot {

void DDraw::DebugObject::Create(DType dtype, float existTime) {
  timeLeft = existTime;
  type = dtype;
}

bool DDraw::DebugObject::Update(float delta) {
  if (timeLeft < 0 || (localFrom && !from) || (localTo && !to)) return false;
  timeLeft -= delta;
  return true;
}

void DDraw::DrawSomething(DebugObject::DType dtype, const Transform* from, Vec3 fromPos, const Transform* to,
                          Vec3 toPos, Color color, float existTime) {
  const Ref<DDraw> self = Instance();
  if (!self) return;
  auto shape = std::make_unique<DebugObject>(DebugObject{
      dtype, color, from && from->Alive(), to && to->Alive(), from, to, fromPos, toPos, existTime});
  self->objects = FrameworkExtensions::AddOrPopulate(std::move(self->objects), std::move(shape));
}

void DDraw::DrawLine(const Transform* from, Vec3 fromPos, const Transform* to, Vec3 toPos, Color color,
                     float existTime) {
  DrawSomething(DebugObject::DType::Line, from, fromPos, to, toPos, color, existTime);
}

void DDraw::DrawLine(Vec3 from, Vec3 to, Color color, std::optional<float> existTime) {
  DrawLine(nullptr, from, nullptr, to, color, existTime.value_or(Time::Delta() * dtRedux));
}

void DDraw::LateUpdate() {
  const float delta = Time::Delta();
  for (auto index = std::ssize(objects) - 1; index >= 0; --index) {
    if (objects[index] && !objects[index]->Update(delta)) objects.erase(objects.begin() + index);
  }
}

}  // namespace rimshot
