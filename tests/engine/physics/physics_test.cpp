/*
 * Steps small scenes through the physics engine and checks where bodies end up, which contacts
 * they report and what rays hit. Feeler turns contact callbacks into text, so the order of entries
 * and exits can be compared as one string. Positions are mostly compared with a tolerance, but
 * exactly where a body must not have moved or a run must repeat itself.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/physics/rigid_body.h"
#include "support/test_engine.h"

namespace rimshot {
namespace {

/// Writes down entries and exits: "+Floor -Floor ", with a ~ before the name for overlaps.
struct Feeler : Behaviour, ContactListener {
  void OnContact(const Contact& contact) override {
    if (contact.phase == Contact::Phase::Stay) return;
    felt += contact.phase == Contact::Phase::Enter ? "+" : "-";
    felt += (contact.trigger ? "~" : "") + contact.other.name + " ";
    impulse += contact.impulse;
  }
  std::string felt;
  Vec3 impulse;
};

class Bodies : public testing::Test {
 protected:
  Bodies() { engine.types().Add<Feeler>(); }
  RigidBody& Body(std::string_view path) { return engine.At<RigidBody>(path); }

  TestEngine engine;
};

TEST_F(Bodies, FallThroughATriggerAndComeToRestOnTheFloorAtTheirScaledRadius) {
  engine.LoadScene(R"(
    - {name: Floor, PlaneCollider: {}}
    - {name: Gate, position: [0, 3], BoxCollider: {trigger: true}}
    - {name: Ball, position: [0, 5], RigidBody: {}, SphereCollider: {}, Feeler: {}})");
  // Half scale makes the radius 0.5 * 0.5 = 0.25, the height at which the ball must rest. The
  // scale is set after loading, so the collider has to follow the change.
  Body("Ball").transform().SetLocalScale(0.5f);
  engine.Run(3);
  EXPECT_NEAR(Body("Ball").Position().y, 0.25f, 0.02f);
  EXPECT_EQ(engine.At<Feeler>("Ball").felt, "+~Gate -~Gate +Floor ");
  EXPECT_GT(engine.At<Feeler>("Ball").impulse.y, 0);
}

TEST_F(Bodies, KeepTheirVelocityWhenMovedByHandAndLoseItWhenMadeKinematic) {
  // `moves` lets the body travel along x alone, which holds back gravity and the 5 along z. With
  // drag 1 the speed falls as 2e^-t, so one second covers 2(1 - 1/e), about 1.26, from the new x
  // of 10.
  engine.LoadScene("[{name: Puck, RigidBody: {velocity: [2, 0, 5], moves: [1, 0, 0], drag: 1}}]");
  RigidBody& puck = Body("Puck");
  puck.transform().SetPosition({10, 1, 0});
  engine.Run(1);
  EXPECT_LT(glm::distance(puck.Position(), Vec3(10 + 2 * (1 - std::exp(-1.f)), 1, 0)), 0.02f);
  const Vec3 stoppedAt = puck.Position();
  puck.SetKinematic(true);
  puck.SetKinematic(false);
  engine.Run(1);
  EXPECT_EQ(puck.Position(), stoppedAt);
}

TEST_F(Bodies, MoveSmoothlyWhenFramesAreShorterThanSteps) {
  engine.LoadScene("[{name: Puck, RigidBody: {velocity: [1, 0], useGravity: false}}]");
  engine.Frames(2);
  // A frame now lasts 0.05 / 60 s of game time, less than a physics step. At 1 unit per second the
  // transform must still advance by that much in each frame, not stand still and then jump.
  Time::SetScale(0.05f);
  for (int frame = 0; frame < 30; ++frame) {
    const float before = Body("Puck").transform().Position().x;
    engine.Frames();
    ASSERT_NEAR(Body("Puck").transform().Position().x - before, 0.05f / 60, 1e-5f);
  }
}

TEST_F(Bodies, OnASpringTrailTheirAnchorAndRestWhereTheyAreTold) {
  engine.LoadScene(R"(
    - name: Anchor
      RigidBody: {kinematic: true}
      children:
        - {name: Bob, RigidBody: {useGravity: false}, SpringJoint: {connected: .., stiffness: 40, damping: 6}})");
  RigidBody& bob = Body("Anchor/Bob");
  bob.transform().SetPosition({0, 2, 0});
  engine.At<SpringJoint>("Anchor/Bob").SetAnchor({0, 2, 0});
  Body("Anchor").MovePosition({1, 0, 0});
  engine.Frames(2);
  // Bob is a child of the anchor, yet must not be carried along at once: the spring pulls it over,
  // to rest 2 above the anchor's new place.
  EXPECT_LT(bob.Position().x, 0.5f);
  engine.Run(4);
  EXPECT_LT(glm::distance(bob.transform().Position(), Vec3(1, 2, 0)), 0.01f);
}

TEST_F(Bodies, PassThroughWhatTheyIgnoreEvenFromRestingOnIt) {
  engine.LoadScene(R"(
    - {name: Shelf, RigidBody: {kinematic: true}, BoxCollider: {}}
    - {name: Ball, position: [0, 1], RigidBody: {}, SphereCollider: {}})");
  engine.Run(1);
  EXPECT_NEAR(Body("Ball").Position().y, 1, 0.02f);
  // Box and ball each reach 0.5 from their centres, hence the resting height of 1. The ball must
  // start to fall from rest, without a push.
  Body("Shelf").SetIgnoring(Body("Ball"), true);
  engine.Run(1);
  EXPECT_LT(Body("Ball").Position().y, -3);
}

TEST_F(Bodies, TumbleTheSameWayAfterEveryReload) {
  const auto tumble = [&] {
    engine.LoadScene(R"(
      - {name: Floor, PlaneCollider: {}}
      - RigidBody: {}
        RingCollider: {}
        each:
          - {name: A, position: [0, 1], rotation: 20}
          - {name: B, position: [0.3, 2], rotation: 70}
          - {name: C, position: [-0.2, 3, 0.1], rotation: 130})");
    engine.Run(2);
    return Body("C").Position();
  };
  const Vec3 first = tumble();
  EXPECT_LT(first.y, 1);
  // Compared for exact equality, so even a small trace of the former load in the simulation would
  // show.
  EXPECT_EQ(tumble(), first);
  EXPECT_EQ(tumble(), first);
}

TEST_F(Bodies, AreHitByRaysNearestFirstWithinMaskAndReach) {
  engine.LoadScene(R"(
    - {name: Far, position: [8, 0], layer: 3, CapsuleCollider: {}}
    - {name: Near, position: [4, 0], SphereCollider: {}}
    - {name: Gate, position: [2, 0], BoxCollider: {trigger: true}})");
  // The direction has length 2, yet distances are in world units: 4 - 0.5 = 3.5. The trigger in
  // front is passed over, which leaves two hits.
  const auto hits = Physics::RaycastAll({}, {2, 0, 0});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_NEAR(hits[0].distance, 3.5f, 0.02f);
  EXPECT_NEAR(hits[0].normal.x, -1, 0.02f);
  EXPECT_EQ(Physics::Raycast({}, {1, 0, 0}, 20, 1 << 3)->object->name, "Far");
  // A reach of 3 ends short of Near's surface at 3.5.
  EXPECT_FALSE(Physics::Raycast({}, {1, 0, 0}, 3));
  engine.At("Near").SetActive(false);
  EXPECT_EQ(Physics::Raycast({}, {1, 0, 0})->object->name, "Far");
}

}  // namespace
}  // namespace rimshot
