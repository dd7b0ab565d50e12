/*
 * Checks the shared variable assets, the references that read and write them, and the components
 * that use them. One data block gives the fixture its assets, some of them linked: blend takes its
 * t from share, and both smart variables raise hit. Tests fetch assets by name, change them, and
 * compare the stored values with the number of onChange signals counted.
 */
#include <gtest/gtest.h>

#include "engine/core/type.h"
#include "framework/components/transform_extended.h"
#include "framework/variables/approximator.h"
#include "framework/variables/instant_variable.h"
#include "framework/variables/smart_variable.h"
#include "support/test_engine.h"

namespace rimshot {
namespace {

class VariablesTest : public testing::Test {
 protected:
  VariablesTest() {
    engine.AddData(R"(
count: {IntegerVariable: {_defaultValue: 3}}
share: {FloatVariable: {_defaultValue: 0.5}}
kept: {IntegerVariable: {noDefault: true}}
spot: {Vector3Variable: {_defaultValue: [1, 2, 3]}}
size: {Vector3Variable: {}}
blend: {ApproximatorFloat: {a: 10, b: 20, t: share, ac: [[0, 0], [1, 2]]}}
hit: {SimpleTrigger: {}}
lives: {SmartIntegerVar: {minValue: 0, maxValue: 10, onMinHit: hit}}
fuel: {SmartFloatVar: {minValue: 0, maxValue: 10, onMinHit: hit}}
)");
  }

  // All counted signals add to the one changes field, so a test that watches several sees their
  // sum.
  void Count(Signal<>& change) {
    change.Subscribe(listener, [this] { ++changes; });
  }

  TestEngine engine;
  Object listener;
  int changes = 0;
};

TEST_F(VariablesTest, ASceneChangeResetsThemAndOnlyIntegersSaySo) {
  auto &count = GetAsset<IntegerVariable>("count"), &kept = GetAsset<IntegerVariable>("kept");
  auto& share = GetAsset<FloatVariable>("share");
  count.Set(7.9f);
  kept.Set(7.9f);
  share.Set(9);
  // Subscribing after the writes leaves only the signals of the scene change to be counted.
  Count(count.onChange);
  Count(share.onChange);
  engine.LoadScene("[]");
  // The integers cut 7.9 to 7; count then returns to its default 3, while kept has noDefault and
  // stays at 7.
  EXPECT_EQ(std::tuple(count.Value(), kept.Value(), share.Value(), changes), std::tuple(3, 7, 0.5f, 1));
}

TEST_F(VariablesTest, AReferenceWritesThroughAndAnnouncesOnlyItsConstant) {
  NumberReference number = 1.5f;
  number.SetRef(&GetAsset<IntegerVariable>("count"));
  // Setting a variable does not switch the mode, so the constant is still read.
  EXPECT_EQ(number.Value(), 1.5f);
  number.useMode = VariableReference::UseMode::monitorVariable;
  number = 2.9f;
  EXPECT_EQ(GetAsset<IntegerVariable>("count").Value(), 2);

  FloatReference real;
  Count(real.onChange);
  real = 4;
  real.useMode = VariableReference::UseMode::useVariable;
  real.SetRef(&GetAsset<FloatVariable>("share"));
  // This goes to the variable, so real.onChange stays at the one signal from the constant 4.
  real = 5;
  EXPECT_EQ(changes, 1);
  real.SetRef(&GetAsset<IntegerVariable>("count"));
  // A FloatReference does not take an IntegerVariable and ends up empty.
  EXPECT_TRUE(real.Empty());
}

TEST_F(VariablesTest, ReferencesInScenesNameAVariableOrAConstant) {
  engine.LoadScene(R"(
- name: holder
  scale: 2
  children:
    - {name: a, TransformExtended: {updPosition: SetGlobal, position: spot, updScale: SetGlobal, scale: [4, 4, 4]}}
    - {name: b, TransformExtended: {updScale: ReadGlobal, scale: size}}
)");
  engine.Frames();
  // The parent's scale of 2 halves the global values: (1, 2, 3) becomes (0.5, 1, 1.5), and a scale
  // of 4 becomes 2.
  EXPECT_EQ(engine.At("holder/a").transform().LocalPosition(), Vec3(0.5f, 1, 1.5f));
  EXPECT_EQ(engine.At("holder/a").transform().LocalScale(), Vec3(2));
  EXPECT_EQ(GetAsset<Vector3Variable>("size").Value(), Vec3(2));
  EXPECT_THROW(engine.LoadScene("[{TransformExtended: {scale: count}}]"), DataError);
}

TEST_F(VariablesTest, AnApproximatorFollowsFromTheFirstChangeAndSoDoesItsClone) {
  auto& blend = GetAsset<ApproximatorFloat>("blend");
  const auto clone = blend.GetClone("Hero");
  EXPECT_EQ(clone->name, "blend [Hero]");
  EXPECT_EQ(blend.Value(), 0);
  // The curve doubles t: 0.25 becomes 0.5, halfway from 10 to 20, while 0.9 becomes 1.8 and is
  // held at 20.
  for (auto [t, expected] : {std::pair{0.25f, 15.f}, {0.9f, 20.f}}) {
    GetAsset<FloatVariable>("share").SetValue(t);
    EXPECT_EQ(blend.Value(), expected);
    EXPECT_EQ(dynamic_cast<FloatVariable&>(*clone).Value(), expected);
  }
}

TEST_F(VariablesTest, AnInstantVariableIsPlainAgainOnceItsFunctionsAreGone) {
  FloatInstantVariable speed;
  speed.SetValue(7);
  {
    const Object owner;
    speed.instant.SetSource(owner, [] { return 2.f; });
    speed.instant.AddModFunction(owner, [](float value) { return value + 1; });
    speed.instant.AddModFunction(listener, [](float value) { return value * 10; });
    // The source replaces the 7 and the functions run in the order added: (2 + 1) * 10. The
    // reverse order would give 21.
    EXPECT_EQ(speed.Value(), 30);
  }
  // The owner's source and function went with it at the end of the block; listener lives on, so
  // its function is removed by hand.
  speed.instant.RemoveModFunction(listener);
  EXPECT_EQ(speed.Value(), 7);
}

TEST_F(VariablesTest, SmartVariablesTreatTheirEndsDifferently) {
  engine.LoadScene("[{name: a, SingletonHost: {}}]");
  int hits = 0;
  GetAsset<SimpleTrigger>("hit").AddCallback(engine.At<Behaviour>("a"), [&] { ++hits; });
  auto &lives = GetAsset<NumberVariable>("lives"), &fuel = GetAsset<NumberVariable>("fuel");
  Count(lives.onChange);
  Count(fuel.onChange);
  struct Case {
    NumberVariable& variable;
    int written, stored, changes, hits;
  };
  // The rows share two assets and depend on their order. An integer raises hit on reaching its
  // minimum, a float only on going below it; the -1 is not stored, so the 10 of the row before
  // remains. A write that meets no limit announces twice, the others once.
  for (const Case& c : {Case{lives, 5, 5, 2, 0},
                        {lives, 0, 0, 1, 1},
                        {lives, 11, 10, 1, 0},
                        {fuel, 0, 0, 2, 0},
                        {fuel, 11, 10, 1, 0},
                        {fuel, -1, 10, 1, 1}}) {
    changes = hits = 0;
    c.variable.Set(c.written);
    EXPECT_EQ(std::tuple(c.variable.GetInt(), changes, hits), std::tuple(c.stored, c.changes, c.hits))
        << c.variable.name << " = " << c.written;
  }
  EXPECT_EQ(GetAsset<SmartIntegerVar>("lives").GetPercentage(), 1);
  EXPECT_EQ(SmartFloatVar().GetPercentage(), 0);
}

}  // namespace
}  // namespace rimshot
