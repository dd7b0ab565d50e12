#pragma once

#include <set>

#include "engine/core/component.h"
#include "publisher_sdk/ads/ad_mediation.h"

namespace rimshot {

class AdOverlay;

/// A mediation library whose ads are the game's own overlays, so it needs no network. Like a real one it
/// answers in a later frame.
class HouseMediation : public AdMediation, public Object {
 public:
  std::string Name() const override { return "house"; }
  std::string Version() const override { return "1.0"; }

  // Ads that never leave the device have no use for these.
  void SetSdkKey(const std::string&) override {}
  void SetUserId(const std::string&) override {}
  void SetUserConsent(bool) override {}

  void Start() override;

  void Load(AdKind kind, const std::string& unitId) override;
  bool IsReady(AdKind kind, const std::string&) const override { return loaded_.contains(kind); }
  void Show(AdKind kind, const std::string& unitId) override;

  void CreateBanner(const std::string& unitId) override;
  void SetBannerBackgroundColor(const std::string& unitId, Color color) override;
  void ShowBanner(const std::string& unitId) override;
  void HideBanner(const std::string& unitId) override;

 private:
  void Later(std::function<void()> step);
  void NotifyLater(AdNotice notice);

  Ref<Behaviour> host_;
  std::set<AdKind> loaded_;
  Ref<AdOverlay> overlay_;
  Ref<GameObject> banner_;
};

}  // namespace rimshot
