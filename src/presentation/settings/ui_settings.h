#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/signal.h"

namespace rimshot {

class Image;
class Sprite;
class UIButton;

/// The menu's gear, which unfolds into a column of switches.
class UISettings : public Behaviour {
 public:
  static void Describe(Type<UISettings>& type);

  /// Sets the haptics switch from the stored choice.
  static void HapticUpdate();
  // Each says whether it is muted now.
  static Signal<bool>& SoundMuted();
  static Signal<bool>& VibroMuted();

  void SettingsPressed();
  void GentlyCloseSettings();
  void SoundPressed();
  void VibroPressed();
  // What these two switches do is up to their other bindings.
  void InfoPressed() {}
  void RestorePressed() {}

  Ref<Image> settimgsImg, bgImg;
  std::vector<Ref<Sprite>> soundSpr, vibroSpr;                      // on, muted
  Ref<Image> controlsImg, vibroImg, soundImg, infoImg, restoreImg;  // each a child of its button
  Ref<UIButton> controlsBtn, vibroBtn, soundBtn, infoBtn, restoreBtn;
  Ref<Image> notificationImg, notificationImg2;  // shown until controls have been chosen
  Color zeroColor = kWhite.WithAlpha(0);

 private:
  void OnEnable() override;
  void Start() override;

  void Open();
  void Close();
  void Reshape(float height, float gearAngle, bool opening);
  void ShowStates();

  bool soundMuted = false, vibroMuted = false, settingsOpened = false;
};

}  // namespace rimshot
