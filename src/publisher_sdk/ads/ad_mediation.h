#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/signal.h"

namespace rimshot {

enum class AdKind { Interstitial, Rewarded, Banner };

struct AdNotice {
  enum class What { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, RewardReceived, Hidden };

  AdKind kind;
  What what;
  std::string unitId;
  int errorCode = 0;
};

/// The library that loads and shows ads. The app provides the one that `Global<AdMediation>()` gives.
class AdMediation {
 public:
  virtual ~AdMediation() = default;

  virtual std::string Name() const = 0;
  virtual std::string Version() const = 0;

  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetUserConsent(bool granted) = 0;
  virtual void Start() = 0;

  // Full-screen ads.
  virtual void Load(AdKind kind, const std::string& unitId) = 0;
  virtual bool IsReady(AdKind kind, const std::string& unitId) const = 0;
  virtual void Show(AdKind kind, const std::string& unitId) = 0;

  /// At the bottom centre of the screen, hidden at first.
  virtual void CreateBanner(const std::string& unitId) = 0;
  virtual void SetBannerBackgroundColor(const std::string& unitId, Color color) = 0;
  virtual void ShowBanner(const std::string& unitId) = 0;
  virtual void HideBanner(const std::string& unitId) = 0;

  Signal<> started;
  Signal<const AdNotice&> notified;
};

}  // namespace rimshot
