/*
 * Runs the publisher kit's ads against a simulated engine and clock, covering rewards,
 * interstitial caps, load retries, the banner and impression milestones. Tests edit the remote
 * config, launch, let time pass with Run, then ask KitWrapper for an ad and close it by tapping
 * its overlay. They judge the result by return values, by the outcomes the reward handler
 * collected and by the events sent. Config is edited before Launch, so that the kit starts with
 * it.
 */
#include <numeric>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "partners/ad_overlay.h"
#include "partners/house_mediation.h"
#include "publisher_sdk/ads/ads_state.h"
#include "publisher_sdk/ads/html_color.h"
#include "publisher_sdk/ads/impression_log_manager.h"
#include "publisher_sdk/sdk_test.h"
#include "shell/publisher/kit_wrapper.h"

namespace rimshot {
namespace {

using namespace testing;

constexpr char kRound[] = "ad_interstitial_round";
constexpr char kRevive[] = "ad_rewarded_revive";

/// Has no interstitial to give until it is told otherwise.
struct UnfilledMediation : HouseMediation {
  // Notes the time of each interstitial request before deciding its fate, so answered and
  // unanswered loads both count. Once filled, it defers to the base class; until then an
  // interstitial load fails with 204, or gets no answer at all when silent.
  void Load(AdKind kind, const std::string& unitId) override {
    if (kind == AdKind::Interstitial) loadTimes.push_back(Time::RealNow());
    if (filled) return HouseMediation::Load(kind, unitId);
    if (kind == AdKind::Interstitial && !silent)
      notified.Emit({kind, AdNotice::What::LoadFailed, unitId, 204});
  }

  bool filled = false;
  bool silent = false;
  std::vector<double> loadTimes;
};

class AdsTest : public ConsentFreeSdkTest {
 protected:
  // The caps are bare JSON members without braces, spliced into the default group's object.
  void LaunchWithCaps(const std::string& caps) {
    publisher_.EditConfig("ads_groups", R"([{"group": "default", )" + caps + "}]");
    Launch();
  }

  UnfilledMediation& LaunchUnfilled(bool silent) {
    const auto mediation = std::make_shared<UnfilledMediation>();
    // Set before Launch, because the first load may already be requested during it.
    mediation->silent = silent;
    Launch([&] { Globals::Provide<AdMediation>(mediation); });
    return *mediation;
  }

  void CloseAdAfter(float seconds) {
    Run(seconds);
    Tap(Ref(FindFirst<AdOverlay>())->name() + "/Backdrop/Close");
  }

  /// Whether an interstitial showed when asked for after `seconds`.
  bool InterstitialAfter(float seconds) {
    Run(seconds);
    const bool shown = KitWrapper::ShowInterstitial(kRound);
    if (shown) CloseAdAfter(0);
    return shown;
  }

  void RequestRewarded() {
    KitWrapper::ShowRewarded(kRevive, {*this, [this](bool earned) { outcomes_.push_back(earned); }});
  }

  std::vector<bool> outcomes_;
};

TEST_F(AdsTest, OnlyARewardedAdThatIsSatThroughPays) {
  Start();
  RequestRewarded();
  EXPECT_THAT(Extras("rewarded_error"), ElementsAre("showRewarded: Not initialized."));
  Run(1.5f);

  RequestRewarded();
  const double pausedAt = Time::Now();
  Run(2.5f);
  // Game time stands still while the ad is up, although Run moves on by 2.5 seconds. Closing then
  // earns nothing, whereas 3.1 seconds further down does.
  EXPECT_EQ(Time::Now(), pausedAt);
  CloseAdAfter(0);
  EXPECT_FALSE(Global<World>().Paused());
  EXPECT_THAT(ImpressionLogManager::Instance().ImpressionData.Data, IsEmpty());

  Run(1);
  RequestRewarded();
  CloseAdAfter(3.1f);
  EXPECT_THAT(outcomes_, ElementsAre(false, false, true));
  EXPECT_THAT(Extras("rewarded_cancelled"), ElementsAre(kRevive, kRevive));
  EXPECT_THAT(Extras("rewarded_close"), ElementsAre("rewarded", "rewarded"));
}

TEST_F(AdsTest, AHandlerIsDroppedWithItsOwnerAndAnAdThatCannotShowReleasesItsCaller) {
  LaunchWithCaps(R"("skip_after_start": 0)");
  Run(1);
  {
    const Object leaving;
    EXPECT_TRUE(KitWrapper::ShowInterstitial(kRound, {leaving, [] { FAIL(); }}));
  }
  // The interstitial is still up, so the rewarded ad can't show and its caller must hear false.
  // The tap below closes the interstitial, whose handler must stay silent because its owner is
  // gone.
  RequestRewarded();
  CloseAdAfter(0.1f);
  Run(1);
  EXPECT_THAT(outcomes_, ElementsAre(false));
  EXPECT_EQ(KitWrapper::interstitialWatching(), "");
  EXPECT_TRUE(KitWrapper::isRewardedAvailable(kRevive));
}

TEST_F(AdsTest, InterstitialsKeepTheirDistanceFromTheStartAndFromOtherAds) {
  LaunchWithCaps(R"("skip_after_start": 10, "skip_after_interstitial": 30, "skip_after_rewarded": 20)");
  EXPECT_FALSE(InterstitialAfter(8));
  EXPECT_TRUE(InterstitialAfter(3));
  EXPECT_FALSE(InterstitialAfter(29));
  EXPECT_TRUE(InterstitialAfter(2));
  // Outlasts the 30 seconds after an interstitial, so the refusal at 19 can come only from the 20
  // seconds after a rewarded ad.
  Run(30);
  RequestRewarded();
  CloseAdAfter(3.1f);
  EXPECT_FALSE(InterstitialAfter(19));
  EXPECT_TRUE(InterstitialAfter(2));
  EXPECT_THAT(Extras("ads_skip_start"), ElementsAre(kRound));
}

TEST_F(AdsTest, APeriodCapLastsItsPeriodOrTheRun) {
  LaunchWithCaps(R"("skip_period_duration": 60, "skip_period_limit": 2)");
  for (const float wait : {2.f, 60.f}) {
    EXPECT_TRUE(InterstitialAfter(wait));
    EXPECT_TRUE(InterstitialAfter(2));
    EXPECT_FALSE(InterstitialAfter(2));
  }
  EXPECT_EQ(Events("ads_skip_period").size(), 2u);
  Launch();
  EXPECT_TRUE(InterstitialAfter(1));
}

TEST_F(AdsTest, EveryThirdCountedRequestIsForcedThroughTheCaps) {
  LaunchWithCaps(R"("skip_after_interstitial": 600, "force_impression_every": 3)");
  EXPECT_TRUE(InterstitialAfter(1));
  EXPECT_FALSE(InterstitialAfter(2));
  // Polls 0.1 seconds apart must not count as requests. If they did, the third would fall among
  // them and be forced through; instead it is the last call of the test.
  for (int poll = 0; poll < 5; ++poll) EXPECT_FALSE(InterstitialAfter(0.1f));
  EXPECT_FALSE(InterstitialAfter(2));
  EXPECT_TRUE(InterstitialAfter(2));
}

TEST_F(AdsTest, UnknownPlacesGetDefaultsAndThrottledEvents) {
  publisher_.EditConfig("ads_groups", "[]");
  Launch();
  for (int second = 0; second < 20; ++second, Run(1)) {
    EXPECT_TRUE(PyxKit::isRewardedAvailable(""));
    EXPECT_FALSE(PyxKit::isInterstitialAvailable(std::nullopt));
  }
  EXPECT_THAT(Extras("ads_place_not_found"), ElementsAre("ad_rewarded_empty", "ad_interstitial_null",
                                                         "ad_rewarded_empty", "ad_interstitial_null"));
  EXPECT_THAT(Extras("ads_group_not_found"), ElementsAre("default", "default"));
}

TEST_F(AdsTest, FailedLoadsBackOffUntilOneSucceeds) {
  UnfilledMediation& mediation = LaunchUnfilled(false);
  Run(36);
  std::vector<double> gaps;
  // adjacent_difference copies the first time unchanged, so that entry is erased. Each gap is
  // twice the last plus 0.25, up to 10: 0.75, 1.75, 3.75, 7.75, then 10 instead of 15.75.
  std::adjacent_difference(mediation.loadTimes.begin(), mediation.loadTimes.end(), std::back_inserter(gaps));
  gaps.erase(gaps.begin());
  EXPECT_THAT(gaps, Pointwise(DoubleNear(0.05), {0.75, 1.75, 3.75, 7.75, 10.0, 10.0}));
  EXPECT_THAT(Extras("interstitial_error"), Each("204"));

  mediation.filled = true;
  Run(10);
  EXPECT_TRUE(AdsManager::hasInterstitial(true));
  EXPECT_EQ(Ads().delayValue, 0.5f);
  AdsManager::IncrementDelayValue();
  EXPECT_EQ(Ads().delayValue, 0.25f);
}

TEST_F(AdsTest, TheWatchdogRetriesALoadThatWasNeverAnswered) {
  publisher_.EditConfig("ads_settings.watchdog_interstitial", "30");
  UnfilledMediation& mediation = LaunchUnfilled(true);
  Run(28);
  EXPECT_EQ(mediation.loadTimes.size(), 1u);
  Run(4);
  EXPECT_EQ(mediation.loadTimes.size(), 2u);
}

TEST_F(AdsTest, AdsStillLoadAfterTheClockIsSetBack) {
  Launch();
  // Puts the clock back an hour; the next load must not wait for it to catch up.
  secondsPassed_ -= 3600;
  RequestRewarded();
  CloseAdAfter(0.1f);
  Run(1);
  EXPECT_TRUE(KitWrapper::isRewardedAvailable(kRevive));
}

TEST_F(AdsTest, TheBannerWaitsTenSecondsAndTheDeferredOneForTheRatePopup) {
  Launch();
  const Image& strip = engine_->At<Image>("[PyxKitBanner]/Strip");
  KitWrapper::ShowBanner();
  // Twelve seconds are past the banner's ten, so what still holds it back is the rate popup.
  Run(12);
  EXPECT_FALSE(strip.object().ActiveSelf());
  KitWrapper::ShowCustomRateApp();
  Run(0.1f);
  EXPECT_TRUE(strip.object().ActiveSelf());
  EXPECT_EQ(strip.rect().Size(), Vec2(1080, 150));
  EXPECT_EQ(strip.color, Color::Hex(0x1E1650));

  publisher_.EditConfig("ads_settings.banner_disabled", "1");
  Launch();
  Run(12);
  KitWrapper::ShowBanner();
  EXPECT_FALSE(Ads().bannerWasCreated);
}

TEST(HtmlColor, TakesShortFormsAndNames) {
  // Three, four or six digits after the hash are taken in either case; the fourth of the short
  // form is alpha, here opaque.
  for (const char* red : {"#F00", "#f00f", "#FF0000", "Red"})
    EXPECT_EQ(ParseHtmlColor(red), Color::Hex(0xFF0000)) << red;
  for (const char* bad : {"", "#", "#12", "#12345", "FF0000", "#GG0000"})
    EXPECT_FALSE(ParseHtmlColor(bad)) << bad;
}

TEST_F(AdsTest, EachWantedMilestoneIsSentOncePerInstall) {
  publisher_.EditConfig("ads_settings.ping_events", R"("imp_d1_2, imp_d1_3,imp_d1_4,imp_d2_5,ltv_d2_1")");
  const auto watch = [&](const char* type, const char* extra) {
    events_.clear();
    AdsManager::saveNewImpression(type, Utils::currentTimestamp(), extra);
    std::vector<std::string> names;
    for (const EventRecord& event : events_) names.push_back(event.eventName);
    return names;
  };
  Launch();
  EXPECT_THAT(watch("r", ""), ElementsAre("imp_d1_2"));
  EXPECT_THAT(
      Stored("pyxkit_impression_log.txt"),
      MatchesRegex(
          R"(\{"FirstStartTimestamp":1800000000,"Data":\[\{"Type":"r","Timestamp":[0-9]+,"CPM":-1\}\],)"
          R"("AnalyzedEvents":\["imp_d1_2"\]\})"));
  Launch();
  // Unreadable extra data sends no milestone, yet the impression counts: the next one reaches
  // imp_d1_4. The count also survives the relaunch, since it is read back from the stored log.
  EXPECT_THAT(watch("r", "not JSON"), IsEmpty());
  EXPECT_THAT(watch("r", ""), ElementsAre("imp_d1_4"));
  secondsPassed_ += 24 * 3600;
  // A cpm of 1250 is booked as 0.0125, that is 1250 / 100000.
  EXPECT_THAT(watch("i", R"({"cpm": 1250})"), ElementsAre("imp_d2_5", "ltv_d2_1"));
  EXPECT_THAT(
      Stored("events.jsonl"),
      HasSubstr(
          R"(["Donate",0.0125,"extra%|%ads_earnings%|%string}&%&{ads_earnings%|%0.0125%|%float}&%&{"])"));
}

}  // namespace
}  // namespace rimshot
