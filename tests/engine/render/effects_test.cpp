/*
 * Runs particles and cloth for set times and checks where they stand. Both tests move the engine
 * on and read the components between runs, so every step builds on the time already passed.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/render/net.h"
#include "engine/render/particle_system.h"
#include "support/test_engine.h"

namespace rimshot {
namespace {

TEST(Particles, PauseHoldsThemAndPlayGoesOnWithoutANewBurstOrTheGamesDice) {
  TestEngine engine;
  engine.LoadScene(R"(
- name: Burst
  ParticleSystem: {sprites: [star], burst: 5, lifetime: 1}
  children: [{name: Stream, ParticleSystem: {sprites: [star], rate: 10}}])");
  auto &burst = engine.At<ParticleSystem>("Burst"), &stream = engine.At<ParticleSystem>("Burst/Stream");
  Rng untouched = Random::Source();
  burst.Play();
  // In 0.55 seconds at 10 a second the stream makes its 5. The two paused seconds outlast the
  // lifetime of 1, and 0.55 + 0.6 seconds of play end the burst.
  engine.Run(0.55f);
  burst.Pause();
  engine.Run(2);
  EXPECT_FALSE(burst.IsPlaying());
  burst.Play();
  EXPECT_EQ(burst.ParticleCount(), 5);
  EXPECT_EQ(stream.ParticleCount(), 5);
  engine.Run(0.6f);
  EXPECT_FALSE(burst.IsPlaying());
  EXPECT_TRUE(stream.IsPlaying());
  EXPECT_EQ(Random::Value(), untouched.Value());
}

TEST(Cloth, TrailsBehindSettlesAndIsCarriedThroughALeap) {
  TestEngine engine;
  engine.LoadScene("- {name: Net, NetRenderer: {material: net}, Cloth: {}}");
  Transform& ring = engine.At("Net").transform();
  const auto lag = [&] {
    return engine.At<Cloth>("Net").Knots()->back() - engine.At<NetRenderer>("Net").RestingKnots().back();
  };
  for (int frame = 0; frame < 20; ++frame) {
    ring.SetPosition(ring.Position() + Vec3(0.04f, 0, 0));
    engine.Frames();
  }
  EXPECT_LT(lag().x, -0.08f);
  engine.Run(3);
  EXPECT_LT(glm::length(lag()), 0.01f);
  // A leap from 0.8 to -6 in one frame: the cloth must move along whole instead of trailing
  // behind.
  ring.SetPosition({-6, 0, 0});
  engine.Frames();
  EXPECT_LT(glm::length(lag()), 0.01f);
}

}  // namespace
}  // namespace rimshot
