#pragma once

namespace rimshot {

namespace PyxKitInternalTest {

/// Calls that let the publisher see that an integration reaches it.
struct PyxTest {
  static void SendSampleEvents();
  static void CheckRewardedAvailability();
};

}  // namespace PyxKitInternalTest

}  // namespace rimshot
