/*
 * Runs small scenes frame by frame and compares what happened with what is expected. Noter appends
 * its life-cycle steps to one global diary, and `TakeDiary` hands the text over and empties it, so
 * an expected string covers the steps since the last call in their exact order. Other tests follow
 * references, the stages of a coroutine and world positions through the same cycle of loading,
 * changing and running frames.
 */
#include "engine/core/world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/core/type.h"
#include "support/test_engine.h"

namespace rimshot {
namespace {

struct Diary {
  std::string text;
};

std::string TakeDiary() { return std::exchange(Global<Diary>().text, ""); }

/// Notes its steps, and does in one of them what the scene says.
struct Noter : Behaviour {
  static void Describe(Type<Noter>& type) {
    type.Field("hideInStart", &Noter::hideInStart);
    type.Field("throws", &Noter::throws);
  }

  void Note(const char* step) { Global<Diary>().text += name() + "." + step + " "; }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("Enable"); }
  void Start() override {
    Note("Start");
    if (hideInStart) hideInStart->SetActive(false);
  }
  void FixedUpdate() override { Note("Fixed"); }
  void Update() override {
    // Calling through an empty reference throws, and since this comes before the note, a failed
    // update leaves no `Update` in the diary.
    if (throws) Ref<GameObject>()->SetActive(true);
    Note("Update");
  }
  void LateUpdate() override { Note("Late"); }
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override { Note("Destroy"); }

  // Notes a tick before each wait, so the first appears during `StartRoutine` itself. A pause of 0
  // still waits for the next frame.
  Routine Count(int times, float pause) {
    for (int count = 0; count < times; ++count) {
      Note("Tick");
      co_await Seconds{pause};
    }
  }

  Ref<GameObject> hideInStart;
  bool throws = false;
};

struct EarlyNoter : Noter {};

class WorldTest : public testing::Test {
 protected:
  WorldTest() { engine.types().Add<Noter, EarlyNoter>(); }

  TestEngine engine;
};

TEST_F(WorldTest, ScenesLoadedTogetherWakeThenStartInTheGivenOrder) {
  auto& order = GetAsset<StepOrder>("step_order");
  order.start.push_back({"EarlyNoter"});
  engine.AddScene("one", "[{name: a, Noter: {}}, {name: off, active: false, Noter: {}}]");
  engine.AddScene("two", "[{name: b, EarlyNoter: {}}]");
  Scenes::Load("one");
  Scenes::LoadAdditive("two");
  // b starts before a because its type is listed in the step order, though a woke first. The
  // inactive object notes nothing, and no update runs in the frame that loads.
  engine.Frames();
  EXPECT_EQ(TakeDiary(), "a.Awake a.Enable b.Awake b.Enable b.Start a.Start ");

  engine.At<Noter>("a").StartRoutine(engine.At<Noter>("a").Count(2, 0));
  engine.At<Noter>("b").SetEnabled(false);
  // This frame holds two fixed steps, and the routine resumes between `Update` and `LateUpdate`.
  // The disabled b has no part in it.
  engine.Frames();
  EXPECT_EQ(TakeDiary(), "a.Tick b.Disable a.Fixed a.Fixed a.Update a.Tick a.Late ");
}

TEST_F(WorldTest, OneHiddenBeforeItsTurnStartsWhenNextActive) {
  // a hides b after b was enabled but before its Start, so that Start stays owed until the first
  // frame after b is shown again.
  engine.LoadScene("[{name: a, Noter: {hideInStart: b}}, {name: b, Noter: {}}]");
  EXPECT_THAT(TakeDiary(), testing::EndsWith("a.Start b.Disable "));
  engine.At("a").SetActive(false);
  engine.At("b").SetActive(true);
  engine.Frames();
  EXPECT_EQ(TakeDiary(), "a.Disable b.Enable b.Start b.Update b.Late ");
}

TEST_F(WorldTest, AnExceptionCostsOnlyThatStep) {
  engine.LoadScene("[{name: a, Noter: {throws: true}}, {name: b, Noter: {}}]");
  engine.Frames();
  EXPECT_THAT(TakeDiary(), testing::EndsWith("b.Update a.Late b.Late "));
  EXPECT_THAT(engine.TakeExceptions(), testing::ElementsAre(testing::HasSubstr("Noter.Update on a")));
}

TEST_F(WorldTest, AReloadDropsReferencesCallbacksAndRoutinesButNotKeptRoots) {
  engine.LoadScene("[{name: a, Noter: {}}, {name: kept}]");
  const Ref<Noter> old = &engine.At<Noter>("a");
  const Ref<GameObject> kept = &engine.At("kept");
  kept->keepAcrossLoads = true;
  Signal<> signal;
  signal.Subscribe(*old, [] { FAIL() << "outlived its owner"; });
  const auto routine = old->StartRoutine(old->Count(100, 1));
  engine.Run(0.5f);
  Scenes::ActiveSceneChanged().Subscribe(*kept, [] { Global<Diary>().text += "changed "; });

  Scenes::Load(Scenes::Active());
  engine.Frames();
  // `changed` falls after the old objects are destroyed and before the new ones wake. Its
  // subscriber belongs to the kept root and so survives the load.
  EXPECT_THAT(TakeDiary(), testing::EndsWith("a.Late a.Disable a.Destroy changed a.Awake a.Enable a.Start "));
  signal.Emit();
  EXPECT_FALSE(old);
  EXPECT_FALSE(routine);
  EXPECT_TRUE(kept);
  EXPECT_EQ(Time::SinceLoad(), 0);
}

TEST_F(WorldTest, ABrokenSceneLeavesTheOldOnesInPlace) {
  engine.LoadScene("[{name: a}]");
  engine.AddScene("broken", "[{Nonsense: {}}]");
  Scenes::Load("broken");
  engine.Frames();
  EXPECT_TRUE(FindObject("a"));
  EXPECT_EQ(engine.TakeExceptions().size(), 1u);
}

Routine Errand(Noter& noter, int& stage) {
  co_await noter.Count(2, 0.5f);
  stage = 1;
  co_await RealSeconds{1};
  stage = 2;
  co_await Until([&stage] { return stage == 3; });
  // Destroying the owner inside its own routine lets the code run on to the next wait: the name
  // can still be read, which gives 4. The routine is never resumed after that, so the final -1 is
  // not reached.
  DestroyNow(&noter.object());
  stage = noter.name() == "a" ? 4 : -1;
  co_await NextFrame{};
  stage = -1;
}

TEST_F(WorldTest, RoutinesNestWaitInEitherTimeAndMayDestroyTheirOwner) {
  engine.LoadScene("[{name: a, Noter: {}}]");
  int stage = 0;
  engine.At<Noter>("a").StartRoutine(Errand(engine.At<Noter>("a"), stage));
  // The nested count waits twice for 0.5 s, which is 60 frames of 1/60 s, so it is unfinished
  // after 59 and done one frame later.
  engine.Frames(59);
  EXPECT_EQ(stage, 0);
  engine.Frames();
  EXPECT_EQ(stage, 1);
  // Scaled time stands still from here on, yet `RealSeconds` must run out.
  Time::SetScale(0);
  engine.Run(2);
  EXPECT_EQ(std::exchange(stage, 3), 2);
  engine.Frames(5);
  EXPECT_EQ(stage, 4);
}

TEST_F(WorldTest, DeactivationEndsRoutinesForGood) {
  engine.LoadScene("[{name: top, children: [{name: a, Noter: {enabled: false}}]}]");
  Noter& noter = engine.At<Noter>("top/a");
  // A routine may run on a disabled behaviour while its object is active. Hiding the parent ends
  // it: one of nine ticks is noted, and showing the parent again brings none back.
  noter.StartRoutine(noter.Count(9, 0));
  engine.At("top").SetActive(false);
  engine.At("top").SetActive(true);
  engine.Frames(3);
  EXPECT_EQ(TakeDiary(), "a.Awake a.Tick ");
}

TEST_F(WorldTest, APauseStopsAllButTheRootsThatAskToRun) {
  engine.LoadScene("[{name: game, Noter: {}}, {name: ad, Noter: {}}]");
  engine.At("ad").runsWhilePaused = true;
  // The delay is shorter than one frame but does not run down during the pause; the frame after
  // `Resume` carries it out.
  Destroy(&engine.At("game"), 0.01f);
  TakeDiary();
  Global<World>().Pause();
  engine.Frames();
  EXPECT_EQ(TakeDiary(), "ad.Update ad.Late ");
  Global<World>().Resume();
  engine.Frames();
  EXPECT_FALSE(FindObject("game"));
}

TEST_F(WorldTest, RectsFollowTheirParentAndWorldPosesSurviveReparenting) {
  engine.LoadScene(R"(
- name: panel
  rect: {size: [400, 200], pivot: [0, 0]}
  scale: 2
  children:
    - {name: bar, rect: {anchor: top_edge, at: [0, -10], size: [-40, 20]}}
- {name: turned, position: [5, 0, 0], rotation: 90}
)");
  GameObject& bar = engine.At("panel/bar");
  // The top edge of a 400 by 200 panel has its middle at (200, 200); 10 lower and scaled by 2
  // gives (400, 380). At 200 by 100 it is (100, 90) times 2, and the width is 200 - 40 = 160.
  EXPECT_EQ(bar.transform().Position(), Vec3(400, 380, 0));
  engine.At("panel").rect().SetSizeDelta({200, 100});
  EXPECT_EQ(bar.rect().Size(), Vec2(160, 20));
  EXPECT_EQ(bar.transform().Position(), Vec3(200, 180, 0));
  // The world pose is kept under a parent that is turned and not scaled: one unit along bar's x
  // still spans 2, from 200 to 202.
  bar.SetParent(&engine.At("turned"));
  EXPECT_LT(glm::distance(bar.transform().TransformPoint({1, 0, 0}), Vec3(202, 180, 0)), 1e-3f);
}

}  // namespace
}  // namespace rimshot
