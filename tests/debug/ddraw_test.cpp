/*
 * Checks the debug drawing: how long shapes last, when the match's lines show, and which strokes
 * points, arrows and rays are made of. The shape tests draw through DDraw's static calls, let a
 * frame pass and read the resulting lines from DebugLines. Their expected positions follow from
 * the small scene that the fixture loads.
 */
#include "debug/drawing/ddraw.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/debug_lines.h"
#include "playtest/playtest.h"
#include "support/test_engine.h"

namespace rimshot {
namespace {

TEST(DDraw, AShapeEndsWithItsLifeOrItsAnchor) {
  TestEngine engine;
  // Drawn before a scene holds a DDraw, so it must neither fail nor turn up in the count of 3
  // below.
  DDraw::DrawLine(Vec3(), Vec3(1));  // nobody to take it
  engine.LoadScene("[{DDraw: {}}, {name: anchor}]");
  const auto shapes = [] {
    return std::ranges::count_if(DDraw::Instance()->objects, [](auto& shape) { return !!shape; });
  };
  DDraw::DrawLine(Vec3(), Vec3(1), 0.f);
  DDraw::DrawLine(Vec3(), Vec3(1), 3.f);
  // Given far more time than the others, so that when it goes early the cause is its destroyed
  // anchor.
  DDraw::DrawLine(engine.At("anchor").transform(), Vec3(), kWhite, 100);
  engine.Frames();
  EXPECT_EQ(shapes(), 3);
  engine.Frames();
  EXPECT_EQ(shapes(), 2);
  DestroyNow(&engine.At("anchor"));
  // The 3 s line is still within its life after two frames and 2.9 s, and the further 0.2 s takes
  // it past the end.
  engine.Run(2.9f);
  EXPECT_EQ(shapes(), 1);
  engine.Run(0.2f);
  EXPECT_EQ(shapes(), 0);
}

TEST(DDraw, ShowsTheMatchsLinesOnlyWithTheDebugOption) {
  for (bool debug : {false, true}) {
    Playtest game({.debug = debug});
    game.Run("pref noTutorial_boolPrefs 1\nlaunch");
    game.Frame();
    EXPECT_EQ(DebugLines::Showing().empty(), !debug) << debug;
  }
}

// The scene lies along the x axis. A ray from the origin meets the ball at 5 - 1 = 4; the nearer
// sphere on layer 2 must not count as a hit; the disc is 30 away in z, which a 2D cast disregards.
// The object with DDraw is turned by 90 degrees, so directions given relative to it come out
// turned.
class DDrawShapes : public testing::Test {
 protected:
  DDrawShapes() {
    DebugLines::SetEnabled(true);
    engine.LoadScene(R"(
- {name: turned, rotation: 90, DDraw: {}}
- {name: ball, position: [5, 0, 0], SphereCollider: {radius: 1}}
- {name: ignored, layer: 2, position: [2, 0, 0], SphereCollider: {}}
- {name: disc, position: [8, 0, 30], CircleCollider2D: {radius: 1}}
- {name: props, AutoDebugMenu: {}, SliceHandler: {}, PhotoCamera: {photoSize: 512}, TemplateConnectionRecovery: {}}
)");
  }

  std::vector<DebugLines::Line> Drawn() {
    engine.Frames();
    std::vector<DebugLines::Line> lines = DebugLines::Showing();
    // Lets the shapes just read run out, so that the next call sees only what was drawn after this
    // one.
    engine.Frames(5);
    return lines;
  }

  TestEngine engine;
};

TEST_F(DDrawShapes, PointsAndArrowsHaveTheirStrokes) {
  DDraw::DrawPoint(Vec3());
  EXPECT_EQ(Drawn().size(), 15u);

  DDraw::DrawDirection({10, 0, 0}, engine.At("turned").transform());
  const auto lines = Drawn();
  ASSERT_EQ(lines.size(), 9u);
  // The direction along x, turned by 90 degrees, points up y, and the arrow is drawn 2 long
  // although the vector is 10.
  EXPECT_LT(glm::distance(lines[0].to, Vec3(0, 2, 0)), 1e-4f);
  EXPECT_NEAR(glm::distance(lines[1].to, Vec3(0, 1, 0)), 0.3f, 1e-4f);
  EXPECT_NEAR(lines[8].from.y, 1.2f, 1e-4f);
}

TEST_F(DDrawShapes, ARayIsSplitAtItsHitAndSeesOnlyItsOwnKindOfSolid) {
  const DDraw::Ray ray = DDraw::Ray::Between({}, {10, 0, 0});
  EXPECT_EQ(DDraw::RaycastAll(ray, {.colorHit = Color{1, 0.5f, 0, 1}}).size(), 1u);
  const auto lines = Drawn();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NEAR(lines[0].from.x, 4, 0.01f);
  // Each channel is one minus that of colorHit: 1 - 1, 1 - 0.5 and 1 - 0, with an alpha of 0.05.
  EXPECT_EQ(lines[0].color, (Color{0, 0.5f, 1, 0.05f}));

  EXPECT_EQ(DDraw::Raycast2DP(ray).value().object->name, "disc");
  // Two pieces of the ray, plus 15 strokes, as many as a point has in the test above.
  EXPECT_EQ(Drawn().size(), 2u + 15);
  EXPECT_FALSE(DDraw::Raycast({{}, {0, 1, 0}, 10}));
  EXPECT_EQ(Drawn().at(0).color, DDraw::defaultColorRaycastMiss);
}

TEST_F(DDrawShapes, WatchedNumbersKeepTheirHistory) {
  const Transform& watched = engine.At("ball").transform();
  for (float number : {4.f, 6.f}) DDraw::ControlNumber(watched, number, 0, false);
  // Between the samples 4 and 6 the curve reads their mean, (4 + 6) / 2 = 5.
  EXPECT_FLOAT_EQ(DDraw::Instance()->curves[DDraw::GetNumberCurveID(watched)]->curves[0].Evaluate(0.015f), 5);
}

}  // namespace
}  // namespace rimshot
