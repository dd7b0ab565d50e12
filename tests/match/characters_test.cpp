/*
 * Steers the rings by taps, keys, touches and direct placement, and checks goals, jumps, jump
 * effects and the wrap at the court's edge. Raw input events are pushed first and then need a
 * frame to take effect, and presses are released again so that they do not leak into the next
 * step. Several tests run twice, with directional controls and with the one-button pref.
 */
#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/input.h"
#include "engine/render/particle_system.h"
#include "framework/triggers/trigger.h"
#include "support/match_fixture.h"

namespace rimshot {
namespace {

TEST(Goals, CountOnlyForAPassThroughTheOpening) {
  MatchFixture game({});
  game.BeginUnopposed();
  // Three goals are expected below, so the target is raised to keep the match from ending midway.
  game.match().maxBalls = 10;
  const auto goalsFrom = [&](std::initializer_list<Vec2> way) {
    // Parking the ring away from the ball for a second ends the previous pass, so each way is
    // counted on its own.
    game.Carry(game.player(), {{-2, -2}});
    game.Wait(1);
    const int before = game.match().scoreMy;
    game.Carry(game.player(), way);
    return game.match().scoreMy - before;
  };
  EXPECT_EQ(goalsFrom({{0, 0.2f}, {0, -0.2f}}), 1) << "from above";
  EXPECT_EQ(goalsFrom({{0, -0.2f}, {0, 0.2f}}), 1) << "from below";
  EXPECT_EQ(goalsFrom({{0, 1}, {1.5f, 0}, {0, -1}}), 0) << "round the outside";
  // The ring crosses the opening three times, but it has to leave the ball before another goal can
  // count.
  EXPECT_EQ(goalsFrom({{0, 0.2f}, {0, -0.2f}, {0, 0.2f}, {0, -0.2f}}), 1) << "without leaving the ball";
}

TEST(Controls, JumpToTheSideTappedOrOnwardsWithOneButton) {
  for (const bool directional : {true, false}) {
    MatchFixture game({.script = directional ? "" : "pref controlsSelected_boolPrefs 1"});
    game.BeginUnopposed();
    const RigidBody& body = *game.player().rb;
    game.Tap({0.2f, 0.5f});
    EXPECT_FLOAT_EQ(body.velocity.x, directional ? -2.3f : 2.3f);
    // Space jumps to the right in both control modes.
    game.Run("key space");
    EXPECT_FLOAT_EQ(body.velocity.x, 2.3f);

    const Vec2 left = Vec2(0.2f, 0.5f) * Screen::Size(), right = Vec2(0.8f, 0.5f) * Screen::Size();
    Input::PushTouch(0, TouchPhase::Began, right);
    Input::PushMouseButton(true, left);
    game.Frame();
    EXPECT_FLOAT_EQ(body.velocity.x, directional ? -2.3f : 2.3f) << "a click decides over a touch";
    Input::PushTouch(0, TouchPhase::Ended, right);
    Input::PushMouseButton(false, left);
    game.Frame();

    game.player().transform().SetPosition({0, game.match().widthY + 2, 0});
    // With the speed cleared, a downward velocity after the tap shows that gravity acted and no
    // jump did.
    game.player().rb->velocity = {};
    game.Tap({0.8f, 0.5f});
    EXPECT_LT(body.velocity.y, 0) << "no jump from above the ceiling";
  }
}

TEST(Controls, SpaceWithATapOnTheLeftJumpsRightAndThenLeft) {
  for (const bool directional : {true, false}) {
    MatchFixture game({.script = directional ? "" : "pref controlsSelected_boolPrefs 1"});
    game.BeginUnopposed();
    HoopCharacter& hoop = game.player();
    std::string raised;
    hoop.jump->AddCallback(hoop, [&] { raised += "jump "; });
    if (hoop.jumpB) hoop.jumpB->AddCallback(hoop, [&] { raised += "jumpB "; });
    const Vec2 left = Vec2(0.2f, 0.5f) * Screen::Size();
    Input::PushKey(Key::Space, true);
    Input::PushTouch(0, TouchPhase::Began, left);
    game.Frame();
    // Space and the left tap arrive in one frame. Directional controls make two jumps of them and
    // the later, left one sets the speed; one button makes a single jump to the right.
    EXPECT_EQ(raised, directional ? "jump jumpB " : "jump ") << directional;
    EXPECT_FLOAT_EQ(hoop.rb->velocity.x, directional ? -2.3f : 2.3f) << directional;
    Input::PushKey(Key::Space, false);
    Input::PushTouch(0, TouchPhase::Ended, left);
    game.Frame();
  }
}

TEST(Controls, JumpsInQuickSuccessionShowOnePuffAtATime) {
  MatchFixture game({});
  game.BeginUnopposed();
  const ParticleSystem& puff = *game.player().jumpEffect;
  for (int tap = 0; tap < 6; ++tap) game.Tap({0.8f, 0.5f});
  EXPECT_GT(game.player().rb->velocity.y, 5) << "every tap still jumps";
  EXPECT_GT(puff.ParticleCount(), 0);
  // Six taps would leave far more particles if each showed its own puff; at most two bursts may be
  // alive.
  EXPECT_LE(puff.ParticleCount(), 2 * puff.burst);
}

TEST(Controls, AFirstJumpAndTheBotCopeWithoutABall) {
  MatchFixture game({});
  // The ball is switched off before the match begins, so neither ring ever finds one.
  game.ball().Anchor().SetActive(false);
  game.Begin();
  game.Run("wait 0.1\ntap 0.8 0.5\nwait 5");
  EXPECT_TRUE(game.player().started && game.enemy().started);
  EXPECT_FALSE(game.player().basket);
}

TEST(Edges, AWrapIntoTheOtherRingPassesThroughItAndThenTheyCollideAgain) {
  MatchFixture game({});
  game.match().walls = false;
  game.BeginUnopposed();
  const float edge = game.match().widthX;
  RigidBody& body = *game.player().rb;
  // The enemy waits just inside the left edge at height 6, exactly where the player comes out
  // after leaving on the right.
  game.enemy().transform().SetPosition({-edge + 0.3f, 6, 0});
  game.Tap({0.8f, 0.5f});
  body.transform().SetPosition({edge + 0.01f, 6, 0});
  body.velocity = {2.3f, 0, 0};
  game.Wait(0.6f);
  EXPECT_LT(body.Position().x, 0);
  // An unchanged speed shows that the rings did not bounce off each other; the last check shows
  // that they can collide again afterwards.
  EXPECT_FLOAT_EQ(body.velocity.x, 2.3f);
  EXPECT_FALSE(body.Ignores(*game.enemy().rb));
}

}  // namespace
}  // namespace rimshot
