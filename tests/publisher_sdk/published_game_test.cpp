/*
 * Plays the whole game by script against a running loopback publisher, from the consent popup to
 * the ads and the promotion. Each test first edits the served configuration, which has to happen
 * before the script's launch step fetches it. A script step that fails throws, and EXPECT_NO_THROW
 * turns that into a test failure.
 */
#include <gtest/gtest.h>

#include "engine/core/paths.h"
#include "playtest/playtest.h"
#include "publisher/loopback_publisher.h"

namespace rimshot {
namespace {

// A journey like those in tests/journeys, but one that needs a publisher to be running.
TEST(PublishedGame, AsksForConsentThenShowsTheBannerAndThePromotion) {
  LoopbackPublisher publisher;
  // With ads held back for 600 s after the start, leaving the result screen logs ads_skip_start
  // and the banner and the promotion can be seen without an ad over them.
  publisher.EditConfig("ads_groups.0.skip_after_start", "600");
  publisher.EditConfig("game_settings", R"({"challenges_appear_level": 99, "mission_popup_level": 99})");
  Playtest game({.language = "en", .publisher = publisher.Url()}, 1, ShippedPath("shots"));
  EXPECT_NO_THROW(game.Run(R"(
state returning_player
pref levelN_intPrefs 4
launch
expect event config_loaded
press PyxKitUI.ClickAccept
press PyxKitUI.ClickOk
expect event cross_downloaded
press GameManager.TapToStart
win
expect event ads_off
press UITournResultScreen.Next
expect event ads_skip_start
expect text Gem Bounce
expect text Be the hoop!
wait 1.6
shot promotion
press PyxPromoBox.Click
expect event cross_click
)"));
}

// The publisher's own caps: no ad before a round's result, and then only so often.
TEST(PublishedGame, CapsTheInterstitialsAndTheGemsForAVideo) {
  LoopbackPublisher publisher;
  for (const auto& [setting, value] : {std::pair{"active_event", "0"},
                                       {"judge_active", "0"},
                                       {"challenges_appear_level", "99"},
                                       {"mission_popup_level", "99"}})
    publisher.EditConfig(std::string("game_settings.") + setting, value);
  Playtest game({.language = "en", .publisher = publisher.Url()}, 1, ShippedPath("shots"));
  // Closing CustomizeNode offers no video before the first round and offers one after it. Once
  // that has been claimed, the next closing offers none. The interstitials go the same way: one
  // after the first result, then ads_skip after the second.
  EXPECT_NO_THROW(game.Run(R"(
state returning_player
pref levelN_intPrefs 4
launch
press PyxKitUI.ClickAccept
press PyxKitUI.ClickOk
press CustomizeNode.Appear
wait 1
press CustomizeNode.Close
wait 1
expect hidden UIWatchVideo
clock 0.05
press GameManager.TapToStart
win
expect shown UITournResultScreen
expect hidden AdOverlay
press UITournResultScreen.Next
ad watch
expect text Tap to start
press CustomizeNode.Appear
wait 1
press CustomizeNode.Close
expect shown UIWatchVideo
press UIWatchVideo.WatchVideo
ad watch
press UIWatchVideo.Claim
wait 2
press GameManager.TapToStart
win
press UITournResultScreen.Next
expect event ads_skip
expect text Tap to start
expect hidden AdOverlay
press CustomizeNode.Appear
wait 1
press CustomizeNode.Close
wait 1
expect hidden UIWatchVideo
)"));
}

}  // namespace
}  // namespace rimshot
