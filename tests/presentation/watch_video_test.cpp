#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "presentation/currency/ui_currency_node.h"
#include "presentation/settings/ui_watch_video.h"
#include "progression/skins/customize_node.h"
#include "support/match_fixture.h"

namespace rimshot {
namespace {

// Interstitials are on here, so that both kinds of offer can show.
constexpr const char* kSetup =
    "pref rateShowed_boolPrefs 1\nconfig game_settings.mission_popup_level 999\n"
    "config game_settings.chest_gems 150\nconfig ads_places.2.status \"always\"\n";

TEST(WatchVideoOffer, IsPricedByItsKindAndStaysAwayWhenOff) {
  const struct {
    int variant;
    bool shown;
    const char* price;
  } cases[] = {{2, true, "+150"}, {1, true, "+35"}, {0, false, ""}, {7, false, ""}};
  for (const auto& [variant, shown, price] : cases) {
    MatchFixture game(
        {.level = 5, .script = kSetup + fmt::format("config game_settings.popup_watch_variant {}", variant)});
    game.Run("press CustomizeNode.Appear\nwait 1\npress CustomizeNode.Close\nwait 1");
    const UIWatchVideo& offer = *CustomizeNode::instance()->watchVideo;
    EXPECT_EQ(offer.object().ActiveSelf(), shown) << variant;
    EXPECT_EQ(shown ? offer.price->text : "", price) << variant;
  }
}

// The gems are the player's the moment the video has earned them, and Claim, pressed however often, adds
// nothing; and the popup comes back at its own size.
TEST(WatchVideoOffer, TheVideoPaysOnceAndAtOnceAndTheOfferReturnsWhole) {
  MatchFixture game(
      {.level = 5, .script = kSetup + std::string("config game_settings.popup_watch_variant 2")});
  const char* offerIt = "press CustomizeNode.Appear\nwait 1\npress CustomizeNode.Close\nwait 1";
  game.Run(offerIt);
  UIWatchVideo& offer = *CustomizeNode::instance()->watchVideo;
  const Vec3 size = offer.container->LocalScale();
  const int before = UICurrencyNode::Balance();
  game.Run("press UIWatchVideo.WatchVideo\nad watch\nexpect shown UIWatchVideo");
  EXPECT_EQ(UICurrencyNode::Balance(), before + 150);
  for (int press = 0; press < 3; ++press) offer.Claim();
  EXPECT_EQ(UICurrencyNode::Balance(), before + 150);
  game.Wait(1);
  EXPECT_FALSE(offer.object().ActiveSelf());

  game.Run(offerIt);
  ASSERT_TRUE(offer.object().ActiveSelf());
  EXPECT_EQ(offer.container->LocalScale(), size);
  EXPECT_TRUE(offer.watchOrCancelPanel->ActiveSelf());
}

}  // namespace
}  // namespace rimshot
