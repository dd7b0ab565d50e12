#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/net.h"
#include "engine/ui/image.h"
#include "match/characters/hoop_character.h"
#include "match/game_manager.h"
#include "match/gameplay_manager.h"
#include "match/tutorial/ui_new_tutor.h"
#include "playtest/playtest.h"
#include "support/layout.h"
#include "support/match_fixture.h"

namespace rimshot {
namespace {

constexpr float kClear = 0.005f;  // of the screen's height: the road never touches the net

// The lowest point of the table's little net, as a share of the screen's height from the bottom.
float NetFoot() {
  const Camera& camera = *Camera::Main();
  const Cloth& net = *GameplayManager::Instance()->cloth1;
  const NetRenderer::Knots knots =
      net.Knots() ? *net.Knots() : net.object().Get<NetRenderer>()->RestingKnots();
  float foot = 1;
  for (const Vec3& knot : knots) foot = std::min(foot, camera.WorldToViewportPoint(knot).y);
  return foot;
}

// The top of the roadmap's circles, likewise.
float RoadTop(const UINewTutor& roadmap) {
  float top = 0;
  for (const auto& circle : roadmap.circles) top = std::max(top, OnScreen(circle->rect()).max.y);
  return top;
}

// However high the player climbs in free play, and the camera after it, the table and its net stay above the
// roadmap with room to spare; on the tallest screen too.
TEST(TutorialLayout, TheScoreTableNeverComesDownOverTheRoadmap) {
  for (const Vec2& size : {Vec2(540, 960), Vec2(540, 1170)}) {
    Playtest game({.size = size});
    game.Run(kToTheTutorialsFreePlay + "wait 2.5");
    const UINewTutor& roadmap = *GameManager::Instance()->newTutorRoadmap;
    HoopCharacter& player = *GameplayManager::Instance()->player;
    player.rb->SetKinematic(true);
    for (float height = 0; height <= 40; height += 0.25f) {
      player.transform().SetPosition({0, height, 0});
      game.Frame();
      ASSERT_GT(NetFoot() - RoadTop(roadmap), kClear) << "at a height of " << height << " on " << size.y;
    }
  }
}

}  // namespace
}  // namespace rimshot
