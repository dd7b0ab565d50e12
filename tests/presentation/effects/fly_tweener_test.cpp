/*
 * Flies a star from a scaled row to a slot elsewhere in the tree, and checks it midway and after
 * landing.
 */
#include "presentation/effects/fly_tweener.h"

#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace rimshot {
namespace {

TEST(FlyTweener, LandsOnTheSlotAtItsSizeAndThenHidesTheIcon) {
  TestEngine engine;
  engine.LoadScene(R"(
- name: Screen
  rect: {}
  children:
    - {name: Flyer, FlyTweener: {}}
    - {name: Row, rect: {at: [0, -30]}, scale: 2, children: [{name: Star, rect: {size: 10}}]}
    - {name: Slot, rect: {at: [20, 40], size: 25}})");
  RectTransform &star = engine.At("Screen/Row/Star").rect(), &slot = engine.At("Screen/Slot").rect();
  bool arrived = false;
  engine.At<FlyTweener>("Screen/Flyer").FlyFromTo(star, slot, {slot, [&] { arrived = true; }});
  engine.Run(0.55f);
  EXPECT_LT(star.Position().z, -1) << "it swings towards the player";
  EXPECT_FALSE(arrived);
  engine.Run(0.4f);
  EXPECT_TRUE(arrived);
  EXPECT_FALSE(star.object().ActiveSelf());
  EXPECT_LT(glm::distance(star.Position(), slot.Position()), 1e-3f);
  // The row's scale of 2 must be allowed for: a star of size 10 needs a world scale of 2.5 to
  // cover the slot's 25.
  EXPECT_EQ(star.Size() * star.WorldScale().x, Vec2(25));
}

}  // namespace
}  // namespace rimshot
