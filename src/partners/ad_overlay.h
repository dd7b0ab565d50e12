#pragma once

#include "engine/core/component.h"
#include "publisher_sdk/ads/ad_mediation.h"

namespace rimshot {

class Image;
class Text;

/// A full-screen ad. As on a phone, it takes all input and the application is paused beneath it.
class AdOverlay : public Behaviour {
 public:
  static void Describe(Type<AdOverlay>& type);

  /// `report` hears `Displayed`, `RewardReceived` if the countdown runs out, and last `Hidden`.
  void Open(Callback<AdNotice::What> report);
  void Close() { closeAsked_ = true; }

  /// The ad has been sat through.
  bool Finished() const { return secondsLeft_ <= 0; }

  float seconds = 0;  // of the countdown
  Ref<Text> countdown;
  Ref<Image> progress;
  Ref<GameObject> whileCounting, whenFinished;
  Ref<Transform> rays, hero;

 private:
  void Update() override;

  Routine Run();
  void ShowCountdown();

  Callback<AdNotice::What> report_;
  float secondsLeft_ = 0;
  bool closeAsked_ = false;
};

}  // namespace rimshot
