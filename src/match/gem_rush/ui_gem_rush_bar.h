#pragma once

#include <functional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "framework/variables/reference.h"

namespace rimshot {

class GameManager;
class Image;
class UIMainMenuText;

/// The pops of the gem-rush bar. Seconds, unless said.
class GemRushTweener : public Behaviour {
 public:
  static void Describe(Type<GemRushTweener>& type);

  /// Punches the new slice after a pause; `startAction` runs as the punch starts, `completed` as it ends.
  void DoNewSlice(Transform& newSlice, bool additionTime, std::function<void()> startAction,
                  std::function<void()> completed);
  /// Pops the gem, then lets the bar shrink away and the start screen's words come back.
  void DoGemRushLvl(GameObject& uiGemRush, GameObject& gemImg, UIMainMenuText& uIMainMenu);

  float doPunchScaleTime = 0.4f;
  float coefScaleTo = 0.5f;  // of the slice's scale
  float timeToActivateNewSlice = 0.3f;
  float additionTimeToActivateNewSlice = 0.3f;
  float timeBetweenNewSliceAndPunchImg = 0.2f;
};

/// The menu's bar of won rounds towards the next gem rush: one slice a win, and a new slice lights up with a
/// pop the first time that the menu shows it.
class UIGemRushBar : public Behaviour {
 public:
  static void Describe(Type<UIGemRushBar>& type);

  /// Slices lit for that many won rounds, in a bar of `gap` slices; a gem round fills it.
  static int ActiveSlices(int gemRushLevel, int gap, bool gemRound);

  void Setup(bool additionTime);
  void RemoveBlockAndSetup(bool additionTime);
  void DeactivateGemsTimer();
  void TimerGemsOff();

  Ref<GameManager> gameManager;
  Ref<UIMainMenuText> mainMenuText;
  IntegerReference gemRushLevel, levelN;
  BooleanReference timerGems, gemsLevel, noTutorial;
  Ref<GemRushTweener> tweener;
  Ref<GameObject> gemImg;
  std::vector<Ref<Image>> slices;
  Color activeSlice, deactiveSlice;
  bool blockGemsTimer = false;

 private:
  void OnApplicationQuit() override { DeactivateGemsTimer(); }
  /// Whether the blocker keeps the bar hidden; it drops a pending slice at the level where the bar first
  /// shows.
  bool Blocked();
  void Light(int count);
};

}  // namespace rimshot
