#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/platform/clock.h"
#include "progression/missions/mission_settings.h"

namespace rimshot {

class CanvasGroup;
class Image;
class ParticleSystem;
class Slider;
class SliderTweener;
class Text;
class UIButton;
class UIMainMenuText;
class UIRank;

/// Counts down to a moment on the wall clock as HH:MM:SS, the hours whole however many there are.
class Timer : public Behaviour {
 public:
  static void Describe(Type<Timer>& type);
  static std::string Format(DateTime::duration left);

  /// Runs `onCompleted` once a second or less is left.
  void StartTimer(DateTime start, Callback<> onCompleted);
  void StopTimer() { StopRoutines(); }

  Ref<Text> _timerText;

 private:
  Routine Countdown();

  DateTime _endDateTime;
  Callback<> OnComplete;
};

/// One of the three looks of a mission row.
class MissionStateAbstract : public Behaviour {
 public:
  virtual void SetReferences(const MissionState& state, const Mission& mission, bool isActive);
  virtual void UpdateUI() = 0;
  virtual void Disappear() { SetActive(false); }

  const MissionState* missionState = nullptr;  // the model's record
  const Mission* mission = nullptr;

 protected:
  void OnEnable() override { UpdateUI(); }
};

/// Waits for the unlock time, or for an ad that skips the wait.
class Locked : public MissionStateAbstract {
 public:
  static void Describe(Type<Locked>& type);
  static Signal<MissionType>& OnUnlock();
  /// The shown wait runs longer than any delay could make it, as when the clock is set back while it runs.
  static Signal<MissionType>& OnCutWait();

  void SetReferences(const MissionState& state, const Mission& mission, bool isActive) override;
  void UpdateUI() override;
  void Unlock();

  Ref<Timer> _timer;
  Ref<GameObject> _play, _loading;  // the ad's icon, and what stands in for it until the ad is there
  Ref<UIButton> _btn;               // the skip

 private:
  void Update() override;
  void OnDisable() override;
  /// Has the model cut a wait too long to show; true when that moved the end of the countdown.
  bool CutWait();

  DateTime _unlockDateTime;
};

/// Progress towards the target.
class Active : public MissionStateAbstract {
 public:
  static void Describe(Type<Active>& type);

  /// `isActive`: the bar starts at the progress the player last saw.
  void SetReferences(const MissionState& state, const Mission& mission, bool isActive) override;
  void UpdateUI() override;

  Ref<Text> _description, _progress;
  Ref<Slider> _slider;
  Color _completedValueColor = kWhite;

 private:
  void OnDisable() override { hasOld = false; }

  bool hasOld = false;
};

/// Done, and waiting for the claim.
class Completed : public MissionStateAbstract {
 public:
  static void Describe(Type<Completed>& type);
  static Signal<MissionType>& OnClaim();
  /// The star to fly to the rank chain.
  static Signal<RectTransform&>& OnFlyStar();

  /// `isActive`: fades in.
  void SetReferences(const MissionState& state, const Mission& mission, bool isActive) override;
  void UpdateUI() override;
  /// Once per mission shown, however often it is pressed while the star flies.
  void Claim();

  Ref<Text> _text;
  Ref<RectTransform> _star;

 private:
  void Update() override;
  CanvasGroup& Group();

  Ref<CanvasGroup> _canvasGroup;
  float _currentValue = 0;
  bool _pauseTimer = true;
  bool claimed_ = false;
};

/// One mission row: the look of its state, and the bar that fills up to news from the last rounds.
class MissionItem : public Behaviour {
 public:
  static void Describe(Type<MissionItem>& type);
  /// The row has shown the progress that was new to the player.
  static Signal<MissionType>& OnClearOldMissionProgress();

  void Show(const MissionState& state, const Mission& shown);
  void UpdateUI();

  Ref<Locked> _locked;
  Ref<Active> _active;
  Ref<Completed> _completed;
  Ref<SliderTweener> _sliderTweener;
  Ref<ParticleSystem> _fillEffect;
  const MissionState* missionState = nullptr;
  const Mission* mission = nullptr;

 private:
  void OnDisable() override;
  void ShowFill(int from, int to);
};

/// The missions popup: the rank panel above the three rows.
class MissionPopup : public Behaviour {
 public:
  static void Describe(Type<MissionPopup>& type);
  static Signal<>& OnOffAutoshow();
  static Signal<>& OnUpdateUI();

  void Appear();
  void Disappear() { SetActive(false); }
  void UpdateRankUI(const RankState& rankState, const Rank* rank, const Rank* oldRank, const Rank* next);
  void UpdateMissions(const std::vector<MissionData>& list);
  void SetMission(const MissionState& state, const Mission& mission);
  /// A second later, the claimed row shows its successor.
  void ClaimMission(MissionType oldType, const MissionState& state, const Mission& mission);

  std::vector<Ref<MissionItem>> _items;
  Ref<UIRank> uiRank;
  Ref<Image> _bgImg;
  Ref<UIMainMenuText> mainMenuText;
  Color bgInitColor = kWhite;

 private:
  void OnEnable() override;
  void OnDisable() override;
  MissionItem* RowOf(MissionType type) const;
};

}  // namespace rimshot
