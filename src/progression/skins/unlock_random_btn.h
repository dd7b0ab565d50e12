#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/signal.h"

namespace rimshot {

class Image;
class Sprite;
class Text;
class UIButton;

/// The button that buys a random skin of the page.
class UnlockRandomBtn : public Behaviour {
 public:
  static void Describe(Type<UnlockRandomBtn>& type);
  /// With the price, which the balance covers. The bank takes it; the customise screen gives the skin.
  static Signal<int>& UnlockRandomBtnPressed();

  void UnlockPressed();
  void UpdateBtn();

  int unlockCost = 50;
  Ref<UIButton> btn;
  std::vector<Ref<Sprite>> btnIconSprite;  // by currency
  std::vector<Ref<Sprite>> btnBgSprite;    // unaffordable, affordable
  Ref<Image> btnIconImg, btnBgImg;
  Ref<Text> unlockCostText;

 private:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  bool IsAffordable() const;
};

}  // namespace rimshot
