#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/component.h"

// A bank for any other collectible: it slides in from the side, and neither flushes nor announces a change.
namespace rimshot {

class Image;
class Sprite;
class Text;

class UICurrencyNode2 : public Behaviour {
 public:
  enum class AppearTiming { Always, WhenNonZero, Autohide };
  enum class Visual { Singular, Counter };

  static void Describe(Type<UICurrencyNode2>& type);

  /// With fewer to add than the `objectsN` that can fly, each arrival counts one; otherwise the number runs.
  void AddCurrency(int count, int objectsN, float speedScale);
  void SpendCurrency(int count);
  void AddCurrencyInstant(int count);
  void SetCurrency(int amount);
  int GetCurrency() const;
  /// An object has arrived.
  void Flew();

  Ref<RectTransform> destination;  // where the objects land; it is also what slides
  Ref<Image> iconImg;
  Ref<Text> currencyCountText;
  std::string prefName;
  Ref<Sprite> emptyCurrency, fullCurrency;
  float emptyAlpha = 1;
  float autohideTime = 0;  // seconds
  AppearTiming appear = AppearTiming::Always;
  Visual visual = Visual::Counter;

 private:
  void OnEnable() override;
  void Update() override;

  Tween Show();
  Tween Hide();
  void Display(int amount);
  void ShowIcon(int amount);
  void CountTo(int from, int to, float delay, float seconds);

  int amountVisual = 0;
  float autohideTimer = 0;
  bool appeared = false;
  bool realCollection = false;  // each arrival counts one
};

class UICurrencyAdder2 : public Behaviour {
 public:
  static void Describe(Type<UICurrencyAdder2>& type);

  /// Flies one object for each, up to ten, from `position` in the world.
  void AddCurrency(int count, Vec3 position, float speed = 1);

  Ref<GameObject> flyingObj;  // the template
  Ref<UICurrencyNode2> currencyNode;

 private:
  void Start() override;
  Routine Fly(int first, int objects, Vec3 position, float speed);

  std::vector<Ref<GameObject>> currencyPool;
  int i0 = 0;  // where in the pool the next flight starts
};

}  // namespace rimshot
