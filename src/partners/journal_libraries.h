#pragma once

#include "publisher_sdk/attribution/attribution_libraries.h"
#include "publisher_sdk/native/native_library.h"

// Stand-ins that write each call to the `CallJournal`, and do nothing else.
namespace rimshot {

class JournalNativeLibrary : public NativeLibrary {
 public:
  void showRateAppPopup() override;
  void pingFacebook() override;
  void updateAmazonMobileAds() override;
  void SetVeltaIDFVToPyxPromo(Text deviceId) override;

  void initEvents(Text appKey, Text sdkVersion, Text appVersion, int trackWaterfall) override;
  void trackFull(const EventRecord& record) override;
  void trackFirebaseEvent(Text name, Text extra) override;
  void trackFacebookEvent(Text name, Text extra) override;
  void trackFirebaseEventWithValue(Text name, float value) override;
  void trackFullFirebaseEvent(Text name, float value, Text parameters) override;
  void trackFullFacebookEvent(Text name, float value, Text parameters) override;
  void setCrashlyticsParam(Text key, Text value) override;
  void trackAvailableMemory() override;

  void SetDebugFlag(int flag) override;
  void initNotifications() override;
  std::string getToken() override;

  /// Only this game is.
  bool isAppInstalled(Text packageName) override;
  bool isFacebookSDKInitialized() override { return false; }
};

/// Both attribution libraries. The token and the key are secrets, and stay out of the journal.
class JournalAttribution : public TokenAttributionLibrary, public KeyAttributionLibrary {
 public:
  void StartInProduction(std::string_view appToken) override;
  void Pause() override;
  void Resume() override;

  void UseInstance(std::string_view apiKey) override;
  void OptIn() override;
  void Connect() override;
  void SendEvent(std::string_view name) override;
};

}  // namespace rimshot
