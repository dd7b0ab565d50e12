#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace rimshot {

class Button;
class Sprite;
class Text;

/// The consent popup: a root object of the boot scene that stays for the whole run. Only OK closes it.
class PyxKitUI : public Behaviour {
 public:
  static constexpr Color colorAccepted = Color::Hex(0x5E8765);
  static constexpr Color colorNotAccepted = Color::Hex(0xF3CA52);

  // Message keys.
  static constexpr char gdpr_popup_title[] = "gdpr_popup_title";
  static constexpr char gdpr_popup_text_top[] = "gdpr_popup_text_top";
  static constexpr char gdpr_popup_text_bottom[] = "gdpr_popup_text_bottom";
  static constexpr char gdpr_popup_button_accept[] = "gdpr_popup_button_accept";
  static constexpr char gdpr_popup_button_ok[] = "gdpr_popup_button_ok";
  static constexpr char gdpr_privacy_url[] = "gdpr_privacy_url";

  static void Describe(Type<PyxKitUI>& type);

  /// Adopts the popup at the first call that finds one.
  static PyxKitUI* getInstance();
  static void ShowPopup();

  void ShowPopupInternal();
  void Refresh();
  void ClickAccept();
  void ClickOk();
  void ClickTerms();
  void ShowPyxKitUI() { SetActive(true); }
  void HidePyxKitUI() { SetActive(false); }

  Ref<Sprite> checkedOn, checkedOff;
  Ref<Text> textTitle, textTop;
  Ref<Text> textBottom;      // its object is the button for the privacy policy too
  Ref<Button> buttonAccept;  // its first image is the background, its second the check mark
  Ref<Button> buttonOk;
  Ref<GameObject> gdprPanel;

  bool IsPopupShowed = false;
  bool wasAccepted = false;
};

}  // namespace rimshot
