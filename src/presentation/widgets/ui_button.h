#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"

namespace rimshot {

/// Holds the popup with which a coming-soon button answers.
class UIButtonManager : public Behaviour {
 public:
  enum class UIButtonSoundType { None, Normal, BuySpend, PlayButton };

  static void Describe(Type<UIButtonManager>& type);
  static Ref<UIButtonManager>& instance();

  /// The game has no sounds.
  void PlaySound(UIButtonSoundType) {}

  /// Shows `words` for three seconds over `place`, a point in the world.
  void ShowComingSoon(const std::string& words, Vec3 place) const;

  Ref<GameObject> animationComingSoon;  // the template; the popups become its siblings
  Vec3 comingSoonShift;
  std::vector<Ref<RectTransform>> keepClearOf;  // a popup that would cover one of these is lifted above it

 private:
  void Awake() override;
};

/// The game's button: it shrinks under the finger and springs back, and can pulse to draw the eye.
class UIButton : public Button {
 public:
  static void Describe(Type<UIButton>& type);

  /// Call after changing `autoScale`.
  void UpdateButton();
  /// Call after setting `comingSoon`: the button then loses its actions for good.
  void ComingSoonUpdate();

  void Press();
  void Release();
  void ScaleDisabledObjects();

  void OnPointerDown(const PointerEvent&) override { Press(); }
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override { Release(); }

  std::vector<Ref<RectTransform>> scaleObjects;
  bool comingSoon = false;
  bool clickOnce = false;
  bool scaleIfDisabled = false;  // a press on the disabled button shakes it
  bool soundIfDisabled = false;
  bool autoScale = false;  // the idle pulse
  UIButtonManager::UIButtonSoundType soundType = UIButtonManager::UIButtonSoundType::Normal;
  std::string comingSoonText;  // empty: the message "coming_soon"
  Event eventPrev;

 private:
  void OnEnable() override;
  void Start() override;
  void Update() override;

  void ShowComingSoon();
  Routine Pulse();

  std::vector<Vec2> objectsPos;
  bool btnPressed = false;
  bool autoScaleChecking = false;
  bool clickedOnce = false;
  Ref<RunningRoutine> pulse_;
};

}  // namespace rimshot
