/*
 * Shows the progress towards the next gem rush as a row of slices. Setup decides whether the bar
 * is visible, lights the slices and, while timerGems is set, hands the newest one to
 * GemRushTweener. The start of that punch lights the slice and clears the flag; in a gem round its
 * end starts the closing sequence, which hides the bar and brings the menu's texts back.
 * blockGemsTimer holds the pop back until RemoveBlockAndSetup.
 */
#include "match/gem_rush/ui_gem_rush_bar.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "engine/core/type.h"
#include "engine/ui/image.h"
#include "framework/timers/singleton_timer.h"
#include "match/game_manager.h"
#include "match/modes/gem_rush_tester.h"
#include "presentation/screens/ui_main_menu_text.h"
#include "shell/persistence/singleton_playerprefs.h"

namespace rimshot {
namespace {

constexpr int kBarLevel = 6;  // the bar shows from this `levelN` on
constexpr float kGemPop = 1.2f;
constexpr float kGemPopExtraSeconds = 0.2f;
constexpr float kBarShrinkDelay = 1, kBarHideDelay = 1.1f;
constexpr float kBarShrinkSeconds = 0.5f, kBarShrinkTo = 0.3f;

}  // namespace

void GemRushTweener::Describe(Type<GemRushTweener>& type) {
  type.Field("doPunchScaleTime", &GemRushTweener::doPunchScaleTime);
  type.Field("coefScaleTo", &GemRushTweener::coefScaleTo);
  type.Field("timeToActivateNewSlice", &GemRushTweener::timeToActivateNewSlice);
  type.Field("additionTimeToActivateNewSlice", &GemRushTweener::additionTimeToActivateNewSlice);
  type.Field("timeBetweenNewSliceAndPunchImg", &GemRushTweener::timeBetweenNewSliceAndPunchImg);
}

void GemRushTweener::DoNewSlice(Transform& newSlice, bool additionTime, std::function<void()> startAction,
                                std::function<void()> completed) {
  const float delay = timeToActivateNewSlice + (additionTime ? additionTimeToActivateNewSlice : 0);
  PunchScale(newSlice, newSlice.LocalScale() * coefScaleTo, doPunchScaleTime, 1, 1)
      .Delay(delay)
      .OnStart(*this, std::move(startAction))
      .OnComplete(*this, std::move(completed));
}

// The steps are timed from this call, not from one another: with the default pause of 0.2 the gem
// pops at 0.2 s, the bar starts to shrink at 1.2 s and is switched off at 1.3 s. The shrink's
// completion restores the texts that Setup hid.
void GemRushTweener::DoGemRushLvl(GameObject& uiGemRush, GameObject& gemImg, UIMainMenuText& uIMainMenu) {
  const float pause = timeBetweenNewSliceAndPunchImg;
  const auto popGem = [this, gem = Ref(&gemImg)] {
    gem->transform().SetLocalScale(gem->transform().LocalScale() * kGemPop);
    TweenScale(gem->transform(), 1, doPunchScaleTime + kGemPopExtraSeconds).Elastic();
  };
  SingletonTimer::AddTimer(pause, {*this, popGem});
  SingletonTimer::AddTimer(pause + kBarHideDelay,
                           {*this, [bar = Ref(&uiGemRush)] { bar->SetActive(false); }});
  TweenScale(uiGemRush.transform(), kBarShrinkTo, kBarShrinkSeconds)
      .Elastic(1, 1)
      .Delay(pause + kBarShrinkDelay)
      .OnComplete(*this, [menu = Ref(&uIMainMenu)] {
        menu->FinalTextActivate(true);
        menu->TapToStartActivate(true);
        menu->TextScaleUp(0.7f, 0.4f);
      });
}

void UIGemRushBar::Describe(Type<UIGemRushBar>& type) {
  type.Field("gameManager", &UIGemRushBar::gameManager, Required);
  type.Field("mainMenuText", &UIGemRushBar::mainMenuText, Required);
  type.Field("gemRushLevel", &UIGemRushBar::gemRushLevel, Required);
  type.Field("levelN", &UIGemRushBar::levelN, Required);
  type.Field("timerGems", &UIGemRushBar::timerGems, Required);
  type.Field("gemsLevel", &UIGemRushBar::gemsLevel, Required);
  type.Field("noTutorial", &UIGemRushBar::noTutorial, Required);
  type.Field("tweener", &UIGemRushBar::tweener, Required);
  type.Field("gemImg", &UIGemRushBar::gemImg, Required);
  type.Field("slices", &UIGemRushBar::slices, Required);
  type.Field("activeSlice", &UIGemRushBar::activeSlice);
  type.Field("deactiveSlice", &UIGemRushBar::deactiveSlice);
}

int UIGemRushBar::ActiveSlices(int gemRushLevel, int gap, bool gemRound) {
  if (gemRound) return gap;
  // Matters for a gap of 1, where 1 % 1 would leave the first win without a slice. With a gap of
  // 5, 7 wins light 2 slices, and 5 wins light none unless it is a gem round.
  if (gemRushLevel == 1) return 1;
  return gemRushLevel % std::max(gap, 1);
}

bool UIGemRushBar::Blocked() {
  if (levelN < kBarLevel) return true;
  // Asking has a side effect here: a pending slice is dropped and the change saved, so a second
  // call at this level returns false and the bar can show.
  if (levelN == kBarLevel && timerGems) {
    TimerGemsOff();
    return true;
  }
  return false;
}

// A bar with more or fewer slices than the gap shows what fits in it.
void UIGemRushBar::Light(int count) {
  // Setup passes -1 when a slice is pending but the count is 0; the signed index makes that light
  // nothing.
  for (int slice = 0; slice < std::ssize(slices); ++slice) {
    slices[slice]->color = slice < count ? activeSlice : deactiveSlice;
  }
}

void UIGemRushBar::Setup(bool additionTime) {
  const bool pending = timerGems;
  if ((gemsLevel && !pending) || !noTutorial || Blocked()) {
    object().SetActive(false);
    return;
  }
  object().SetActive(true);
  const int active =
      std::min<int>(ActiveSlices(gemRushLevel, GemRushTester::gemsGap(), gemsLevel), slices.size());
  // A pending slice stays dark until its punch: with 3 due, 2 are lit here and the third by
  // lightNewest.
  Light(pending ? active - 1 : active);
  // A count of 0 has to stop here, because slices[active - 1] is read below. While blocked,
  // timerGems stays set for a later Setup.
  if (!pending || blockGemsTimer || active <= 0) return;

  if (gemsLevel) {
    mainMenuText->FinalTextActivate(false);
    mainMenuText->TapToStartActivate(false);
    additionTime = true;
  }
  Image& newest = *slices[active - 1];
  // The flag falls when the punch starts, not when it is scheduled, so until then the slice still
  // counts as pending.
  const auto lightNewest = [this, slice = Ref(&newest)] {
    slice->color = activeSlice;
    TimerGemsOff();
  };
  const auto announce = [this] {
    if (gemsLevel) tweener->DoGemRushLvl(object(), *gemImg, *mainMenuText);
  };
  tweener->DoNewSlice(newest.transform(), additionTime, lightNewest, announce);
}

void UIGemRushBar::RemoveBlockAndSetup(bool additionTime) {
  // Without a block this does nothing, so a repeated call does not schedule a second pop.
  if (!std::exchange(blockGemsTimer, false)) return;
  Setup(additionTime);
}

void UIGemRushBar::DeactivateGemsTimer() {
  // Runs on quitting too: a pop that was free to play is dropped, while a blocked one stays
  // pending.
  if (timerGems && !blockGemsTimer) TimerGemsOff();
}

void UIGemRushBar::TimerGemsOff() {
  timerGems = false;
  SingletonPlayerprefs::Save();
}

}  // namespace rimshot
