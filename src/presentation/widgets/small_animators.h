#pragma once

#include <string>

#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/curve.h"
#include "engine/core/signal.h"

namespace rimshot {

class Slider;

/// Eases a slider up to a value.
class SliderTweener : public Behaviour {
 public:
  static void Describe(Type<SliderTweener>& type);

  void StartFill(int start, int end, Callback<> onComplete, bool pauseTimer);
  void OffTimer() { _pauseTimer = true; }

  Ref<Slider> _slider;

 private:
  void Update() override;

  bool _pauseTimer = true;
  float _currentValue = 0, _endValue = 0;
  Callback<> OnComplete;
};

/// Swings a board of prizes up into view whenever it shows.
class PrizePool : public Behaviour {
 public:
  static void Describe(Type<PrizePool>& type);

  void Appear();

  Ref<RectTransform> rt;

 private:
  void OnEnable() override { Appear(); }
};

/// Gives its object a small pop whenever it shows.
class EnableScaler : public Behaviour {
  void OnEnable() override;
};

/// Four curves that belong together.
class CurvePacked : public Asset {
 public:
  static void Describe(Type<CurvePacked>& type);

  Curve c1, c2, c3, c4;
};

/// The group under which an editing tool lists a field.
struct FGAttribute {
  std::string groupName;
  int order = 0;
};

}  // namespace rimshot
