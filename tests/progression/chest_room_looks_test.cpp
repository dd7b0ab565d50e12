#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/core/screen.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "match/game_manager.h"
#include "presentation/widgets/ui_button.h"
#include "progression/chests/chest_room.h"
#include "support/layout.h"
#include "support/match_fixture.h"

namespace rimshot {
namespace {

// Plain chests open to one face, the best prize to a face of its own, whether it is gems or a skin; and a
// ball is shown dropping into a hoop, so that it is not taken for a coin.
TEST(ChestRoomLooks, TheBestPrizeOpensToAFaceOfItsOwnAndABallDropsIntoAHoop) {
  for (const auto& [loop, skin, ball] :
       {std::tuple{"0", false, false}, {"2", true, false}, {"6", true, true}}) {
    SCOPED_TRACE(loop);
    MatchFixture game({.level = 4,
                       .script = std::string("pref rateShowed_boolPrefs 1\n"
                                             "config game_settings.mission_popup_level 999\n"
                                             "config game_settings.room_reward_loop \"") +
                                 loop + "\""});
    GameManager::Instance()->GoToChestRoom();
    ChestRoom& room = *GameManager::Instance()->chestRoom;
    ASSERT_EQ(!room.giveGems, skin);
    if (skin) {
      ASSERT_EQ(room.skinMark, ball ? 1 : 0);
    }
    const GameObject& display = *room.bestReward;
    EXPECT_EQ(display.Find("Gems")->ActiveSelf(), !skin);
    EXPECT_EQ(display.Find("Skin")->ActiveSelf(), skin && !ball);
    EXPECT_EQ(display.Find("Ball")->ActiveSelf(), ball);

    room.rewardN = 2;
    room.OpenChest(0);
    room.OpenChest(1);
    const Sprite* closed = room.btns[2]->bgImg->sprite;
    const Sprite* plain = room.btns[0]->bgImg->sprite;
    const Sprite* best = room.btns[1]->bgImg->sprite;
    EXPECT_NE(plain, closed);
    EXPECT_NE(best, closed);
    EXPECT_NE(best, plain);
  }
}

// The backdrop's sparkles start and drift only above what is pressed below the chests, where one would be
// read as part of a button.
TEST(ChestRoomLooks, SparklesKeepAboveTheButtons) {
  MatchFixture game({.level = 4, .script = "pref rateShowed_boolPrefs 1"});
  GameManager::Instance()->GoToChestRoom();
  const ChestRoom& room = *GameManager::Instance()->chestRoom;
  const ParticleSystem& sparkles = *room.bgParts;
  const float drift = sparkles.speed.y * sparkles.lifetime.y;
  const Vec3 lowest = sparkles.transform().TransformPoint({0, -sparkles.box.y / 2 - drift, 0});
  const float bottom = sparkles.object().GetInParents<Canvas>()->WorldToScreen(lowest).y / Screen::Size().y;
  for (const GameObject* below :
       {room.keyNode.get(), &room.rewardKeysBtn->object(), &room.noBtn->object(), room.next.get()}) {
    EXPECT_GT(bottom, OnScreen(below->rect()).max.y) << below->Path();
  }
}

}  // namespace
}  // namespace rimshot
