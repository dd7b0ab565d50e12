#pragma once

#include <string>
#include <string_view>

namespace rimshot {

class JsonFields;

/// One analytics event, in the order that the publisher takes its values.
struct EventRecord {
  std::string appKey;
  std::string idfa;
  std::string device_id;
  std::string device_os;
  std::string device_name;
  std::string version;
  int segment = 0;
  std::string eventName;
  int param1 = 0;
  int param2 = 0;
  std::string extra;
  int param3 = 0;
  int param4 = 0;
  std::string extra2;
  std::string tag;
  int level = 0;
  int scurrency = 0;
  int hcurrency = 0;

  void Fields(JsonFields& json);
};

/// The publisher's native library: synchronous calls on its five classes. The app provides the one that
/// `Global<NativeLibrary>()` gives.
class NativeLibrary {
 public:
  using Text = std::string_view;

  virtual ~NativeLibrary() = default;

  // PyxKit
  virtual void showRateAppPopup() = 0;
  virtual void pingFacebook() = 0;
  virtual void updateAmazonMobileAds() = 0;
  virtual void SetVeltaIDFVToPyxPromo(Text deviceId) = 0;

  // PyxKitEvents
  virtual void initEvents(Text appKey, Text sdkVersion, Text appVersion, int trackWaterfall) = 0;
  virtual void trackFull(const EventRecord& record) = 0;
  virtual void trackFirebaseEvent(Text name, Text extra) = 0;
  virtual void trackFacebookEvent(Text name, Text extra) = 0;
  virtual void trackFirebaseEventWithValue(Text name, float value) = 0;
  virtual void trackFullFirebaseEvent(Text name, float value, Text parameters) = 0;
  virtual void trackFullFacebookEvent(Text name, float value, Text parameters) = 0;
  virtual void setCrashlyticsParam(Text key, Text value) = 0;
  virtual void trackAvailableMemory() = 0;

  // PyxKitLog
  virtual void SetDebugFlag(int flag) = 0;

  // PyxKitNotifications
  virtual void initNotifications() = 0;
  /// Empty while there is none yet.
  virtual std::string getToken() = 0;

  // PyxPromo
  virtual bool isAppInstalled(Text packageName) = 0;

  /// Asks the social network's own library, which this one carries.
  virtual bool isFacebookSDKInitialized() = 0;
};

}  // namespace rimshot
