#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace rimshot {

class Animator;
class Image;
class Material;
class MeshRenderer;
class UIButton;

/// The sheet on which the player chooses between one-button jumps (option 0) and directional ones (option 1),
/// and can play a round with either first.
class ControlsSettings : public Behaviour {
 public:
  static constexpr int kCurrent = -1;

  static void Describe(Type<ControlsSettings>& type);

  /// Opens on that option, or on `kCurrent`.
  void Appear(int n);
  void PressDirection(int dir);
  void PressTry(int dir);
  void Select();
  void Close();

  Ref<RectTransform> mainRT;
  Ref<Image> mainBGImg;
  Color bgColor;
  float alpha = 1;  // of the backdrop
  float scale = 1;  // of the card that is not chosen
  Color greyColor;  // of its border
  bool logosEnabled = false;

  // The parts of option 0's card, and of option 1's.
  Ref<RectTransform> but1, but2;
  Ref<UIButton> try1, try2;
  Ref<Image> grey1, grey2, btnBorders1, btnBorders2, good1, good2, notify1, notify2;
  Ref<Animator> anim1, anim2;
  Ref<MeshRenderer> hoop1a, hoop1b, hoop1c, hoop2;
  Ref<Material> matGreen1, matGreen2, matGrey1, matGrey2;

 private:
  void ButtonsUpdate(bool instant);
  void MoveCheckMark();
  void SetButtonsInteractable(bool interactable) const;

  int butChosen = 0;
  float spd1 = 1, spd2 = 1;
  bool initted = false;
};

}  // namespace rimshot
