#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "presentation/camera/shake_transform.h"
#include "support/test_engine.h"

namespace rimshot {
namespace {

TEST(Shake, ADirectionalOneKeepsToItsLineAndEndsAtRest) {
  TestEngine engine;
  engine.LoadScene("- {name: Shaken, ShakeTransform: {}}");
  const Transform& shaken = engine.At("Shaken").transform();
  ShakeTransform::AddShakeEvent(2, 10, 0.5f, {{{0, 1}}}, {1, 2, 0}, ShakeTransform::Target::Directional);
  float farthest = 0;
  for (int frame = 0; frame < 29; ++frame) {
    engine.Frames();
    EXPECT_FLOAT_EQ(shaken.Position().y, 2 * shaken.Position().x);
    farthest = std::max(farthest, std::abs(shaken.Position().x));
  }
  EXPECT_GT(farthest, 0.1f);
  EXPECT_LE(farthest, 1);
  engine.Frames(3);
  EXPECT_EQ(shaken.Position(), Vec3());
}

TEST(ThirdPersonCamera, ShiftsTheViewByAShareOfItsHeightAndKeepsFixedAxes) {
  TestEngine engine;
  engine.LoadScene(R"(
- {name: Target, position: [5, 2, 3]}
- {Camera: {}, position: [1, 0, 0], CameraThirdPerson: {target: Target, distance: 8, fov: 40, planeShift: [0, 0.2], xFixed: true}})");
  engine.Frames(2);
  const Vec3 seen = Camera::Main()->WorldToViewportPoint({1, 2, 3});
  EXPECT_LT(glm::distance(seen, Vec3(0.5f, 0.3f, 8)), 1e-4f);
}

}  // namespace
}  // namespace rimshot
