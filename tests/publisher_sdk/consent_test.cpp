/*
 * Walks the consent popup through accepting, relaunching, revoking and going offline, with a
 * rewarded ad being available as the sign that ads run. The time of acceptance is kept in the
 * prefs and outlives a launch.
 */
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "publisher_sdk/ads/ads_manager.h"
#include "publisher_sdk/sdk_test.h"

namespace rimshot {
namespace {

using namespace testing;

class Consent : public SdkTest {
 protected:
  bool PopupIsOpen() { return engine_->At("[PyxKitUI]").ActiveSelf(); }
  bool AdsRun() { return PyxKit::isRewardedAvailable("ad_rewarded_revive"); }
  int AcceptedAt() { return Prefs::GetInt(AdsManager::PYXKIT_GDPR_TIMESTAMP); }

  void Accept() {
    Tap("[PyxKitUI]/Popup/Panel/Accept");
    // Ok closes the popup only once Accept is ticked, so the order of the two taps matters.
    Tap("[PyxKitUI]/Popup/Panel/Ok");
    EXPECT_NEAR(AcceptedAt(), Utils::currentTimestamp(), 1);
    Run(1);
  }
};

TEST_F(Consent, AdsWaitForTheToggleAndOkAndTheNextLaunchDoesNotAsk) {
  Launch();
  engine_->LoadScene("[{name: Menu}]");
  Tap("[PyxKitUI]/Popup/Panel/Ok");
  Tap("[PyxKitUI]/Popup/Panel/PrivacyLink");
  EXPECT_THAT(opened_, ElementsAre(publisher_.Url() + "/privacy"));
  EXPECT_TRUE(PopupIsOpen());
  EXPECT_FALSE(AdsRun());

  Accept();
  EXPECT_TRUE(!PopupIsOpen() && AdsRun());
  const int acceptedAt = AcceptedAt();
  Launch();
  EXPECT_TRUE(!PopupIsOpen() && AdsRun());
  EXPECT_EQ(AcceptedAt(), acceptedAt);
}

TEST_F(Consent, NewerTermsWaitForANewAcceptance) {
  // A stored grant without a time of its own is dated 1584621000, which is older than the current
  // terms, so the popup opens again.
  WriteFile(folder_.PathOf("pyxkit.json"), R"({"consetWasGranted": true})");
  Launch();
  EXPECT_TRUE(PopupIsOpen() && !AdsRun());
  EXPECT_EQ(AcceptedAt(), 1584621000);
  Accept();
  EXPECT_TRUE(AdsRun());
}

TEST_F(Consent, ConsentAfterARevocationHasItsOwnTime) {
  Launch();
  Accept();
  // Puts more than 10 s between the two acceptances, so a time left over from the first would fail
  // the one-second check in Accept.
  Run(10);
  PyxKit::revokeGdprConsent();
  EXPECT_TRUE(PopupIsOpen());
  EXPECT_EQ(AcceptedAt(), 0);
  Accept();
  Launch();
  EXPECT_FALSE(PopupIsOpen());
}

TEST_F(Consent, WhereNoTermsApplyOnlyAnOfflineLaunchAsks) {
  publisher_.EditConfig("runtime.gdpr_applicable", "0");
  Launch();
  EXPECT_FALSE(PopupIsOpen());
  online_ = false;
  Launch();
  EXPECT_TRUE(PopupIsOpen());
}

}  // namespace
}  // namespace rimshot
