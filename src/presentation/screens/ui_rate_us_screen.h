#pragma once

#include "engine/core/component.h"
#include "framework/variables/reference.h"

namespace rimshot {

class UIMainMenuText;

/// Asks once for a rating, in the place of the start screen.
class UIRateUsScreen : public Component {
 public:
  static void Describe(Type<UIRateUsScreen>& type);

  void ShowRatePopup();
  void RateUs();
  void NoRate();

  Ref<GameObject> gemsObj, startScreen;
  BooleanReference rateShowed;
  Ref<UIMainMenuText> mainMenuText;

 private:
  void SetShown(bool shown);
};

}  // namespace rimshot
