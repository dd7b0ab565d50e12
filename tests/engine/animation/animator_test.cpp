/*
 * Checks clips played by an Animator and tweens that act on a transform. The scenes are written as
 * text, and time passes only through Run, so the expected angles, colours and counts can be worked
 * out by hand from the keys.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include "engine/animation/tweens.h"
#include "engine/core/type.h"
#include "support/test_engine.h"

namespace rimshot {
namespace {

struct Lamp : Component {
  // The names given here are what the clips below use: the track Lamp.color and the event
  // Lamp.Click.
  static void Describe(Type<Lamp>& type) {
    type.Field("color", &Lamp::color);
    type.Action("Click", [](Lamp& lamp) { ++lamp.clicks; });
  }
  Color color;
  int clicks = 0;
};

class Animators : public testing::Test {
 protected:
  Animators() {
    // Comes before the scene, whose text already names Lamp.
    engine.types().Add<Lamp>();
    engine.LoadScene(R"(
      - name: Sign
        Animator:
          clips:
            Spin: {loop: true, tracks: {rotation: [[0, 0], [1, 360]]}, events: [[0, Lamp.Click]]}
            Light:
              next: Spin
              tracks:
                active @Bulb: [[0, true], [0.9, false]]
                Lamp.color @Bulb: [[0, "FF000000"], [1, "FF0000FF", InQuad]]
        children: [{name: Bulb, active: false, Lamp: {}}])");
  }

  TestEngine engine;
};

TEST_F(Animators, DriveChildrenThenGoOnToALoopWhoseEventFiresOncePerTurn) {
  const Lamp& lamp = engine.At<Lamp>("Sign/Bulb");
  engine.At<Animator>("Sign").SetTrigger("Light");
  engine.Run(0.5f);
  EXPECT_TRUE(lamp.object().ActiveSelf());
  // InQuad squares the progress: halfway, the alpha is 0.5 x 0.5 = 0.25.
  EXPECT_NEAR(lamp.color.a, 0.25f, 0.01f);
  engine.Run(2.75f);
  EXPECT_FALSE(lamp.object().ActiveSelf());
  EXPECT_EQ(lamp.color.a, 1);
  // After 3.25 s in all, Light has taken the first second and Spin has begun turns at 1, 2 and 3
  // s, which makes three clicks. The third turn is a quarter through, hence the 90 degrees below.
  EXPECT_EQ(lamp.clicks, 3);
  EXPECT_NEAR(EulerAngles(lamp.transform().Rotation()).z, 90, 7);
}

TEST_F(Animators, KeepAClipAskedForWhileHiddenAndHoldAtSpeedZero) {
  Animator& animator = engine.At<Animator>("Sign");
  animator.SetActive(false);
  // Starts halfway through a turn of one second, at 180 degrees, and the speed of 0 must hold it
  // there while time runs.
  animator.Play("Spin", 0.5f);
  animator.speed = 0;
  animator.SetActive(true);
  engine.Run(0.3f);
  EXPECT_NEAR(EulerAngles(animator.transform().Rotation()).z, 180, 0.1f);
  EXPECT_THROW(animator.SetTrigger("Dance"), std::logic_error);
}

TEST(TransformTweens, TurnTheShortWayAndPunchBackToRest) {
  TestEngine engine;
  engine.LoadScene("[{name: Card, rotation: -50, scale: 2}]");
  Transform& card = engine.At("Card").transform();
  TweenRotate(card, {0, 0, 10}, 1).Eased(Ease::Linear);
  PunchScale(card, Vec3(1), 1);
  engine.Run(0.5f);
  // From -50 to 10 the short way is 60 degrees, so halfway stands at -20, which reads back as 340.
  EXPECT_NEAR(EulerAngles(card.Rotation()).z, 340, 0.1f);
  EXPECT_NEAR(card.LocalScale().x, 3, 0.01f);
  CompleteTweens(card);
  // Completing a punch ends at the scale it began from, 2, and not at the 3 reached midway.
  EXPECT_EQ(card.LocalScale(), Vec3(2));
}

}  // namespace
}  // namespace rimshot
