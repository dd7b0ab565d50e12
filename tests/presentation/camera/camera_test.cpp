/*
 * Checks the camera through where it ends up, not how it moves. One test plays a real match and
 * reads the eye's position, one samples a shake frame by frame, and one asks where a world point
 * appears in the view.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "presentation/camera/camera_controller.h"
#include "presentation/camera/shake_transform.h"
#include "support/match_fixture.h"
#include "support/test_engine.h"

namespace rimshot {
namespace {

TEST(MatchCamera, FollowsLessTheHigherThePlayerAndClosesInAfterAWinInRealTime) {
  MatchFixture game({});
  game.BeginUnopposed();
  const CameraController& controller = *FindFirst<CameraController>();
  const Transform& eye = controller.transform();
  // The share is 1 / (5 + height). At height 2 the eye stands at 4 - 2/7, about 3.71, and at
  // height 10 at 4 + 6/11, about 4.55.
  for (const auto& [height, share] : {std::pair{2.f, 1 / 7.f}, {10.f, 1 / 11.f}}) {
    game.Carry(game.player(), {Vec2(2, height - 4)});
    EXPECT_LT(glm::distance(eye.Position(), Vec3(0, 4 + (height - 4) * share, -10)), 0.02f) << height;
  }
  game.match().EndGame(true);
  game.Wait(0.3f);
  // Halfway to posTar after 0.3 seconds, and there before 0.7.
  EXPECT_NEAR(eye.Position().x, controller.posTar.x / 2, 0.03f);
  game.Wait(0.4f);
  EXPECT_LT(glm::distance(eye.Position(), controller.posTar), 1e-4f);
  EXPECT_FLOAT_EQ(Camera::Main()->fieldOfView, 55);
}

TEST(Shake, ADirectionalOneKeepsToItsLineAndEndsAtRest) {
  TestEngine engine;
  engine.LoadScene("- {name: Shaken, ShakeTransform: {}}");
  const Transform& shaken = engine.At("Shaken").transform();
  ShakeTransform::AddShakeEvent(2, 10, 0.5f, {{{0, 1}}}, {1, 2, 0}, ShakeTransform::Target::Directional);
  float farthest = 0;
  // These 29 frames fall within the half second of the shake, and the three after the loop pass
  // its end.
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
  // The point shares the target's height and depth but the camera's fixed x, so it would be in the
  // middle. The shift of 0.2 lowers it from 0.5 to 0.3.
  const Vec3 seen = Camera::Main()->WorldToViewportPoint({1, 2, 3});
  EXPECT_LT(glm::distance(seen, Vec3(0.5f, 0.3f, 8)), 1e-4f);
}

}  // namespace
}  // namespace rimshot
