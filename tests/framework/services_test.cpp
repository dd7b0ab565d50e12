/*
 * Exercises singletons, triggers, timers, cooldowns, touch input and small helpers against a tiny
 * scene run by a TestEngine. The fixture registers the component types, loads a scene that names
 * them, and each test then steps the engine by hand. Callbacks append words or object names to one
 * shared string, so that string records both who was called and in what order.
 */
#include <gtest/gtest.h>

#include "engine/core/scenes.h"
#include "engine/core/type.h"
#include "framework/helpers/framework_extensions.h"
#include "framework/helpers/helper.h"
#include "framework/input/input_helper.h"
#include "framework/timers/singleton_timer.h"
#include "framework/triggers/trigger.h"
#include "support/test_engine.h"

namespace rimshot {
namespace {

// Whistle dereferences heard, which is null until Hire points it at the fixture's string, so hire
// an umpire before a trigger can reach it.
struct Umpire : SingletonMono<Umpire> {
  void Whistle() { *heard += name(); }
  std::string* heard = nullptr;
};
struct ChiefUmpire : Umpire {};
struct Scorer : SingletonMonoChangeable<Scorer> {};

class ServicesTest : public testing::Test {
 protected:
  ServicesTest() {
    engine.types().Add<Umpire, ChiefUmpire>();
    engine.LoadScene(
        "[{name: a, ChiefUmpire: {}, SingletonTimer: {}}, {name: b, Umpire: {}, SingletonHost: {}}]");
  }

  Umpire& Hire(const char* name) {
    engine.At<Umpire>(name).heard = &heard;
    return engine.At<Umpire>(name);
  }

  TestEngine engine;
  std::string heard;
};

TEST_F(ServicesTest, ASingletonIsTheOnlyActiveOneAndIsRememberedUntilItGoes) {
  // Both a, through the derived type, and b hold an active Umpire, so there is no single one to
  // return.
  EXPECT_FALSE(Umpire::Instance());
  engine.At("b").SetActive(false);
  EXPECT_EQ(Umpire::Instance()->name(), "a");
  engine.At("b").SetActive(true);
  // Two are active again, but a was remembered by the lookup made while b was off.
  EXPECT_EQ(Umpire::Instance()->name(), "a");
  DestroyNow(&engine.At("a"));
  EXPECT_EQ(Umpire::Instance()->name(), "b");
  EXPECT_EQ(Scorer::Instance()->name(), "b");
}

TEST_F(ServicesTest, ATriggerCallsOnlyThoseWhoAreOnInTheOrderTheyLastSubscribed) {
  SimpleTrigger trigger;
  Umpire &a = Hire("a"), &b = Hire("b");
  // Subscribing a second time moves a behind b, so the first raise gives "ba"; the two later
  // raises add just one more "a" between them.
  for (Umpire* umpire : {&a, &b, &a}) trigger.AddCallback(*umpire, &Umpire::Whistle);
  trigger.Raise();
  b.SetEnabled(false);
  trigger.Raise(&b);
  trigger.Raise(&a);
  EXPECT_EQ(heard, "baa");
  EXPECT_EQ(trigger.AuthorGO(), &a.object());
}

TEST_F(ServicesTest, ATriggerForgetsEarlierScenesAndRunsWhatIsAddedWhileItRaises) {
  SimpleTrigger trigger;
  for (int round = 0; round < 5; ++round) {
    Scenes::Load(Scenes::Active());
    engine.Frames();
    // The lambda hires b only when it runs, and the callback it adds is still reached by the same
    // raise.
    trigger.AddCallback(Hire("a"), [&] { trigger.AddCallback(Hire("b"), &Umpire::Whistle); });
  }
  EXPECT_EQ(trigger.SubscriberCount(), 1u);
  trigger.Raise();
  EXPECT_EQ(heard, "b");
}

TEST_F(ServicesTest, TimersFireStrictlyAfterTheirDelayAndReuseOnlyFinishedSlots) {
  Umpire& owner = Hire("b");
  const auto say = [&](const char* word) { return Callback<>(owner, [this, word] { heard += word; }); };
  SingletonTimer::AddTimer(0, say("cancelled "))->enabled = false;
  SingletonTimer::AddTimer(0.5f, say("once "));
  SingletonTimer::AddTimer(0.1f, say("loop "), true);
  // The step equals the 0.5 delay, which is not yet enough, and the 0.1 loop fires once although
  // five periods fit.
  engine.Step(0.5f);
  EXPECT_EQ(heard, "loop ");
  engine.Step(0.25f);
  EXPECT_EQ(heard, "loop once loop ");
  const auto late = SingletonTimer::AddTimer(0, say("orphan "));
  // Slot 0 was cancelled and slot 2 still loops, so the new timer takes slot 1, which "once" has
  // finished with.
  EXPECT_EQ(SingletonTimer::Instance()->timers[1], late);
  DestroyNow(&owner.object());
  engine.Step(1);
  EXPECT_EQ(heard, "loop once loop ");
}

TEST_F(ServicesTest, ACooldownRestartsItsOwnTimer) {
  Cooldown cooldown(1, nullptr, false);
  engine.Step(0.75f);
  cooldown.Set();
  engine.Step(0.5f);
  // Readiness counts from Set: 0.5 of 1 second, although 1.25 seconds have passed since
  // construction.
  EXPECT_EQ(cooldown.GetReadiness(), 0.5f);
  EXPECT_FALSE(cooldown.Ready());
  engine.Step(0.75f);
  EXPECT_TRUE(cooldown.Ready());
  cooldown.Set();
  cooldown.Cancel();
  engine.Step(2);
  EXPECT_FALSE(cooldown.Ready() || cooldown.IsSet());
}

TEST_F(ServicesTest, TheMouseStandsInForAFingerOnlyWhenThereIsNone) {
  const auto touches = [&] {
    engine.Frames();
    return InputHelper::GetTouches();
  };
  Input::PushMouseButton(true, {10, 10});
  EXPECT_EQ(touches().at(0).phase, TouchPhase::Began);
  Input::PushTouch(4, TouchPhase::Began, {1, 1});
  Input::PushTouch(4, TouchPhase::Ended, {1, 1});
  // The finger began and ended before a frame ran, yet it is seen for two frames.
  for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(touches().back().fingerId, 4);
  Input::PushMouseButton(false, {15, 10});
  const Touch released = touches().at(0);
  EXPECT_EQ(released.phase, TouchPhase::Ended);
  EXPECT_EQ(released.deltaPosition, Vec2(5, 0));
  EXPECT_TRUE(touches().empty());
}

TEST_F(ServicesTest, HelpersKeepTheirOrderAndRanges) {
  using namespace FrameworkExtensions;
  const auto grown = AddOrPopulate<const char*>({"a", "b", "c"}, "d");
  // The full list of three grows by ten; "d" takes index 3, so "e" goes into index 4.
  EXPECT_EQ(grown.size(), 13u);
  EXPECT_STREQ(AddOrPopulate(grown, "e")[4], "e");
  EXPECT_EQ(IndexOf(grown, nullptr), -1);
  EXPECT_EQ(Remove<int>({1, 2, 1}, 1), (std::vector{2, 1}));
  for (auto [angle, wrapped] : {std::pair{190.f, -170.f}, {-190.f, 170.f}, {540.5f, -179.5f}})
    EXPECT_EQ(To180Deg(angle), wrapped);
  // Only index 1 has a weight above zero, so each draw must give it.
  for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(GetRandomArg({0, 2, 0}), 1);

  engine.LoadScene("[{name: A, children: [{name: B, children: [{name: C}]}, {name: D}]}]");
  Helper::RunActionToAllChildren(engine.At("A").transform(),
                                 [&](Transform& child) { heard += child.name(); });
  EXPECT_EQ(heard, "BCD");
}

}  // namespace
}  // namespace rimshot
