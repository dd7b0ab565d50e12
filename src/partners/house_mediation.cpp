/*
 * Serves ad requests with prefabs from the game and answers through the started and notified
 * signals. Load marks a kind as loaded, Show spends that mark and opens an AdOverlay, and the
 * overlay's reports are passed on as notices. Answers that are not driven by an overlay go through
 * Later, which runs them a frame on.
 */
#include "partners/house_mediation.h"

#include "engine/core/asset.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "partners/ad_overlay.h"
#include "publisher_sdk/pyx_kit.h"
#include "publisher_sdk/startup/persistent_objects.h"

namespace rimshot {
namespace {

using What = AdNotice::What;

constexpr int kCannotShowNow = -23;

// The step is taken by value because the routine must own it across the wait.
Routine RunNextFrame(std::function<void()> step) {
  co_await NextFrame{};
  step();
}

/// The labels of an ad's prefab hold message keys.
GameObject& MakeAd(std::string_view prefab) {
  return Instantiate(GetPrefab(prefab), nullptr, [](GameObject& ad) {
    ad.keepAcrossLoads = true;
    for (Text* label : ad.GetAllInChildren<Text>(Search::All))
      label->text = PyxKit::getLocalizedString(label->text);
  });
}

}  // namespace

void HouseMediation::Start() {
  Later([this] { started.Emit(); });
}

void HouseMediation::Load(AdKind kind, const std::string& unitId) {
  Later([this, kind, unitId] {
    // Marked in the same step as the notice, so IsReady turns true just as listeners are told.
    loaded_.insert(kind);
    notified.Emit({kind, What::Loaded, unitId});
  });
}

void HouseMediation::Show(AdKind kind, const std::string& unitId) {
  // While an overlay is up the test stops before the erase, so a refused Show does not use up a
  // loaded ad.
  if (overlay_ || !loaded_.erase(kind))
    return NotifyLater({kind, What::DisplayFailed, unitId, kCannotShowNow});
  overlay_ = MakeAd(kind == AdKind::Rewarded ? "rewarded_ad" : "interstitial_ad").Get<AdOverlay>();
  overlay_->Open({*this, [this, kind, unitId](What what) {
                    // Cleared before the notice goes out, so a listener may show the next ad
                    // straight from Hidden.
                    if (what == What::Hidden) overlay_ = nullptr;
                    // The overlay reports a reward whenever its countdown runs out; for an
                    // interstitial that report is dropped here.
                    if (what != What::RewardReceived || kind == AdKind::Rewarded)
                      notified.Emit({kind, what, unitId});
                  }});
}

void HouseMediation::CreateBanner(const std::string& unitId) {
  banner_ = &MakeAd("banner_ad");
  NotifyLater({AdKind::Banner, What::Loaded, unitId});
}

void HouseMediation::SetBannerBackgroundColor(const std::string&, Color color) {
  // CreateBanner must have run before this and the two methods below, as it sets banner_.
  banner_->GetInChildren<Image>(Search::All)->color = color;
}

void HouseMediation::ShowBanner(const std::string&) { banner_->SetActive(true); }
void HouseMediation::HideBanner(const std::string&) { banner_->SetActive(false); }

void HouseMediation::Later(std::function<void()> step) {
  if (!host_) host_ = &CreatePersistent<Behaviour>("[Mediation]");
  host_->StartRoutine(RunNextFrame(std::move(step)));
}

void HouseMediation::NotifyLater(AdNotice notice) {
  Later([this, notice] { notified.Emit(notice); });
}

}  // namespace rimshot
