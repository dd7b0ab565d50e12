/*
 * Checks easings, splines and the tween runner without an engine or a scene. The fixture moves the
 * runner's clock by hand, and Dial is a bare target whose tweens are linear, so each expected
 * value is simple arithmetic on the time passed.
 */
#include "engine/animation/tween.h"

#include <gtest/gtest.h>

#include "engine/animation/spline.h"
#include "engine/core/global.h"
#include "engine/core/type_name.h"

namespace rimshot {
namespace {

struct Dial : Object {
  float value = 0;
  Tween To(float to, float seconds) { return TweenValue(*this, value, to, seconds).Eased(Ease::Linear); }
};

class Tweens : public testing::Test {
 protected:
  void Pass(float seconds, float timeScale = 1) {
    // Passes game time and real time separately; a timeScale of 0 acts as a paused game, in which
    // just the real time moves on.
    Global<TweenRunner>().Advance(seconds * timeScale, seconds);
  }

  // Declared before the dial and so destroyed after it, which keeps the runner there while its
  // target goes.
  Globals globals;
  Dial dial;
  int completed = 0;
  std::function<void()> count = [this] { ++completed; };
};

TEST(Easing, EveryEaseRunsFromZeroToOneWithoutAJump) {
  // Takes in each ease up to InElastic, so the test covers them all as long as that one stays last
  // in the enum.
  for (int index = 0; index <= static_cast<int>(Ease::InElastic); ++index) {
    const Easing easing{static_cast<Ease>(index), 2};
    for (int step = 0; step < 1000; ++step) {
      ASSERT_NEAR(easing(step / 1000.f, 1), easing((step + 1) / 1000.f, 1), 0.05f) << EnumName(easing.ease);
    }
  }
}

TEST(Easing, ElasticPeriodIsInSecondsAndAWeakAmplitudeActsAsOne) {
  // Half a period in, the swing is at its far side, decayed by 2^(-10 x progress).
  EXPECT_NEAR((Easing{Ease::OutElastic, 0.1f, 0.8f}(0.2f, 2)), 1.25f, 1e-4f);
  // Without a given period, the far side comes at 0.15 x 2 = 0.3 s, which fits a period of 0.6 s;
  // the decay there is 2^(-1.5) = 0.3536.
  EXPECT_NEAR(Easing{Ease::OutElastic}(0.15f, 2), 1.3536f, 1e-4f);
  // The in-ease mirrors it: it swings below the start before it leaves.
  EXPECT_NEAR((Easing{Ease::InElastic, 0.1f, 0.8f}(0.8f, 2)), -0.25f, 1e-4f);
}

TEST(Spline, PassesThroughItsPointsAtAnEvenSpeed) {
  EXPECT_LT(glm::distance(Spline({{0, 0, 0}, {1, 2, 0}, {2, 0, 0}}).At(0.5f), Vec3(1, 2, 0)), 1e-3f);
  // The points are 3 and 7 apart, yet half the way is x = 5: progress goes by length, not by
  // number of points.
  EXPECT_NEAR(Spline({{0, 0, 0}, {3, 0, 0}, {10, 0, 0}}).At(0.5f).x, 5, 0.05f);
  // Points that coincide give a path of no length, which must still yield the point.
  EXPECT_EQ(Spline({{1, 1, 1}, {1, 1, 1}}).At(0.5f), Vec3(1));
}

TEST_F(Tweens, TakeTheirStartValueWhenTheDelayEndsAndCompleteOnce) {
  dial.To(10, 1).Delay(1).OnStart(dial, [&] { dial.value += 1; }).OnComplete(dial, count);
  Pass(0.5f);
  dial.value = 5;
  Pass(1);
  // The delay ended 0.5 s ago. OnStart first raised the 5 to 6, and the start value was taken
  // after that: halfway from 6 to 10 is 8, where a start of 5 would give 7.5.
  EXPECT_FLOAT_EQ(dial.value, 8);
  Pass(5);
  // A second pass after the end, to show that completion is not reported again.
  Pass(5);
  EXPECT_EQ(dial.value, 10);
  EXPECT_EQ(completed, 1);
}

TEST_F(Tweens, StopWithOrWithoutCompletingAndOnlyOnTheirTarget) {
  Dial killed, other;
  for (Dial* each : {&dial, &killed, &other}) each->To(4, 1).OnComplete(dial, count);
  Pass(0.25f);
  CompleteTweens(dial);
  KillTweens(killed);
  Pass(0.25f);
  // The completed dial jumps to 4 and is the one that counts; the killed one keeps the 1 it had
  // after a quarter; the untouched one is halfway, at 2.
  EXPECT_EQ(std::tuple(dial.value, killed.value, other.value, completed), std::tuple(4, 1, 2, 1));
}

TEST_F(Tweens, DieWithTheirTargetEvenInsideTheirOwnCallback) {
  auto doomed = std::make_unique<Dial>();
  // The target is destroyed while the runner is in the middle of starting its tween, so the runner
  // must not write to it or complete it afterwards.
  const Tween tween = doomed->To(1, 1).OnStart(dial, [&] { doomed.reset(); }).OnComplete(dial, count);
  Pass(2);
  EXPECT_FALSE(tween.Running());
  EXPECT_EQ(completed, 0);
}

TEST_F(Tweens, LoopInRealTimeWhileTheGameIsPaused) {
  Dial paused;
  paused.To(1, 1);
  dial.To(4, 1).Loops(kForever, Loop::PingPong).RealTime();
  Pass(5.25f, 0);
  // Five legs of 1 s are done and the sixth runs back from 4; a quarter into it the value is 3.
  EXPECT_FLOAT_EQ(dial.value, 3);
  EXPECT_EQ(paused.value, 0);
}

TEST_F(Tweens, SequencesAppendWaitAndJoin) {
  Dial joined;
  // The second tween runs from 2 to 3 s, after the wait, and the joined one starts with it but
  // lasts until 4 s. So at 2.5 s the dial is halfway from 2 to 6, at 4, and the joined one a
  // quarter of the way to 8, at 2.
  Sequence(dial)
      .Append(dial.To(2, 1))
      .AppendInterval(1)
      .Append(dial.To(6, 1))
      .Join(joined.To(8, 2))
      .OnComplete(dial, count);
  Pass(1.5f);
  EXPECT_EQ(std::tuple(dial.value, joined.value), std::tuple(2, 0));
  Pass(1);
  EXPECT_EQ(std::tuple(dial.value, joined.value, completed), std::tuple(4, 2, 0));
  // Completing the sequence by its target takes the joined tween to its end too, although that one
  // acts on another dial.
  CompleteTweens(dial);
  EXPECT_EQ(std::tuple(dial.value, joined.value, completed), std::tuple(6, 8, 1));
}

}  // namespace
}  // namespace rimshot
