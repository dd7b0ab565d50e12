/*
 * Sends fixed sample events through PyxKit, and reports a rewarded offer for each place in the
 * current remote configuration whose type is exactly "rewarded"; places of other types are
 * skipped.
 */
#include "publisher_sdk/pyx_test.h"

#include "publisher_sdk/pyx_kit.h"

namespace rimshot {

void PyxKitInternalTest::PyxTest::SendSampleEvents() {
  PyxKit::trackEvent("test_event");
  PyxKit::trackEvent("test_event", 1, 2, "extra", "extra2");
  PyxKit::trackItem("test_item");
  PyxKit::trackClick("test_screen", "test_button");
}

void PyxKitInternalTest::PyxTest::CheckRewardedAvailability() {
  for (const RemoteConfigAdsPlace& record : PyxKit::remoteConfig().ads_places) {
    if (record.type == "rewarded") PyxKit::trackRewardedOffer(record.place);
  }
}

}  // namespace rimshot
