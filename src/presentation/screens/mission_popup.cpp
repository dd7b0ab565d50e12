/*
 * Draws the missions popup: each row shows its mission as locked with a countdown, active with a
 * progress bar, or completed with a claim button. The popup hands every row its state and mission,
 * and the row hides all its views before it activates the fitting one. Button presses and expired
 * countdowns change no record here; they go out as signals that carry the mission type, and the
 * new state comes back through `SetMission`, `ClaimMission` or `UpdateMissions`. Rows and views
 * keep pointers to the records, which must stay alive while they are shown.
 */
#include "presentation/screens/mission_popup.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/timers/singleton_timer.h"
#include "match/game_manager.h"
#include "match/gem_rush/ui_gem_rush_bar.h"
#include "presentation/screens/ui_main_menu_text.h"
#include "presentation/screens/ui_rank.h"
#include "presentation/widgets/ad_poll.h"
#include "presentation/widgets/moves.h"
#include "presentation/widgets/small_animators.h"
#include "presentation/widgets/ui_button.h"
#include "progression/missions/mission_model.h"
#include "progression/missions/missions_match.h"
#include "shell/localization/localize_manager.h"
#include "shell/publisher/kit_wrapper.h"

namespace rimshot {
namespace {

constexpr char kSkipPlace[] = "ad_rewarded_missionskip";
constexpr float kFillDelay = 0.4f;        // before the bar starts to fill
constexpr float kActiveHideDelay = 0.3f;  // the progress stays under the claim as that fades in
constexpr float kSuccessorDelay = 1;      // the star is on its way meanwhile
constexpr float kFadeRate = 4, kFadeCreep = 0.1f;
constexpr float kBackdropSeconds = 0.4f;

// One set of signals serves every row, so a listener can tell the rows apart only by the mission
// type sent along.
struct PopupEvents {
  Signal<MissionType> unlock, cutWait, claim, clearOldProgress;
  Signal<RectTransform&> flyStar;
  Signal<> offAutoshow, updateUI;
};

PopupEvents& Events() { return Global<PopupEvents>(); }

std::string TwoDigits(long long part) { return fmt::format("{:02}", part); }

}  // namespace

// The countdown.

void Timer::Describe(Type<Timer>& type) { type.Field("_timerText", &Timer::_timerText, Required); }

std::string Timer::Format(DateTime::duration left) {
  // Whole seconds, rounded down: 3725 gives 01:02:05. The hours do not wrap into days, so 100
  // hours give 100:00:00.
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left).count();
  return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
}

void Timer::StartTimer(DateTime start, Callback<> onCompleted) {
  // The argument is the moment at which the countdown ends. A countdown still running is stopped
  // below, so that two never write the text in turn.
  _endDateTime = start;
  OnComplete = std::move(onCompleted);
  StopRoutines();
  StartRoutine(Countdown());
}

Routine Timer::Countdown() {
  while (true) {
    const DateTime::duration left = _endDateTime - Clock::Now();
    // Completes within the last second, so the text never reaches zero: with 1.4 seconds left it
    // shows 00:00:01, and one second later it completes.
    if (left <= std::chrono::seconds(1)) {
      // The callback may start this timer again. That replaces `OnComplete`, hence the copy, and
      // starts a new routine, hence the stop before the call and not after it.
      const Callback<> done = OnComplete;
      StopRoutines();
      done();
      co_return;
    }
    _timerText->text = Format(left);
    co_await Seconds{1};
  }
}

// The three looks of a row.

void MissionStateAbstract::SetReferences(const MissionState& state, const Mission& shown, bool) {
  // The pointers are set before the view is activated, so that anything that runs on activation
  // finds the new mission.
  missionState = &state;
  mission = &shown;
  SetActive(true);
}

void Locked::Describe(Type<Locked>& type) {
  type.Field("_timer", &Locked::_timer, Required);
  type.Field("_play", &Locked::_play, Required);
  type.Field("_loading", &Locked::_loading, Required);
  type.Field("_btn", &Locked::_btn, Required);
  type.Action("Unlock", &Locked::Unlock);
}

Signal<MissionType>& Locked::OnUnlock() { return Events().unlock; }
Signal<MissionType>& Locked::OnCutWait() { return Events().cutWait; }

void Locked::SetReferences(const MissionState& state, const Mission& shown, bool isActive) {
  // A time that does not parse has passed.
  _unlockDateTime = Clock::ParseLocalText(state.UnlockTime).value_or(Clock::Now());
  MissionStateAbstract::SetReferences(state, shown, isActive);
}

void Locked::UpdateUI() {
  if (!missionState) return;
  // The result does not matter here, since the timer starts from `_unlockDateTime` whether it was
  // cut or not.
  CutWait();
  _timer->StartTimer(_unlockDateTime, {*this, [this] { OnUnlock().Emit(missionState->Type); }});
}

// The countdown shows the stored time, so the record is cut before it is shown, in the same frame.
bool Locked::CutWait() {
  // A listener is expected to shorten the stored time during the signal, so the record is read
  // again right after it. The result tells whether the time really changed; if nobody cut it,
  // `Update` does not restart the countdown every frame.
  if (!MissionModule::WaitsTooLong(_unlockDateTime)) return false;
  OnCutWait().Emit(missionState->Type);
  const DateTime before = _unlockDateTime;
  _unlockDateTime = Clock::ParseLocalText(missionState->UnlockTime).value_or(Clock::Now());
  return _unlockDateTime != before;
}

void Locked::Update() {
  if (missionState && CutWait()) UpdateUI();
  AdButton{.button = _btn, .ready = _play, .loading = _loading}.Poll(kSkipPlace, 3);
}

// The countdown ends by announcing an unlock, which a hidden view should not do.
void Locked::OnDisable() { _timer->StopTimer(); }

void Locked::Unlock() {
  // The button may be pressed when no ad is ready, and then nothing happens. An ad watched to its
  // reward sends the same signal as an expired countdown.
  if (!missionState || !KitWrapper::isRewardedAvailable(kSkipPlace)) return;
  KitWrapper::ShowRewarded(kSkipPlace, {*this, [this](bool earned) {
                                          if (earned) OnUnlock().Emit(missionState->Type);
                                        }});
}

void Active::Describe(Type<Active>& type) {
  type.Field("_description", &Active::_description, Required);
  type.Field("_progress", &Active::_progress, Required);
  type.Field("_slider", &Active::_slider, Required);
  type.Field("_completedValueColor", &Active::_completedValueColor);
}

void Active::SetReferences(const MissionState& state, const Mission& shown, bool isActive) {
  // Here the flag asks for the bar to begin at the old progress, ahead of a fill; the base class
  // ignores it. It is set before the base call activates the view.
  hasOld = isActive;
  MissionStateAbstract::SetReferences(state, shown, isActive);
}

void Active::UpdateUI() {
  if (!missionState) return;
  const int shownTarget = MissionExtension::StepByExecute(*mission, *missionState);
  _slider->minValue = 0;
  _slider->maxValue = static_cast<float>(shownTarget);
  // Only the bar starts from the old progress; the text below shows the new number at once.
  _slider->SetValue(static_cast<float>(hasOld ? missionState->OldProgress : missionState->Progress));
  const auto channel = [](float value) {
    // The clamp keeps every channel within two hex digits. 0.5 becomes 127.5, rounds to 128 and
    // prints as 80, so the colour (0, 1, 0.5) gives 00FF80.
    return static_cast<int>(std::lround(std::clamp(value, 0.f, 1.f) * 255));
  };
  const Color& done = _completedValueColor;
  _progress->text = fmt::format("{0} / <color=#{1:02X}{2:02X}{3:02X}>{4}</color>", missionState->Progress,
                                channel(done.r), channel(done.g), channel(done.b), shownTarget);
  // The localized text carries its own placeholder, which is replaced as plain text, so a
  // translation without it is shown as it stands.
  const std::string format = LocalizeManager::Instance()->GetValue(mission->DescriptionLocalizeKey);
  _description->text =
      ReplaceAll(format, "{0}", std::to_string(MissionExtension::Step(*mission, *missionState)));
}

void Completed::Describe(Type<Completed>& type) {
  type.Field("_text", &Completed::_text, Required);
  type.Field("_star", &Completed::_star, Required);
  type.Action("Claim", &Completed::Claim);
}

Signal<MissionType>& Completed::OnClaim() { return Events().claim; }
Signal<RectTransform&>& Completed::OnFlyStar() { return Events().flyStar; }

CanvasGroup& Completed::Group() {
  // Looked up at first use and then kept, because `SetReferences` can ask for it before it
  // activates the view.
  if (!_canvasGroup) _canvasGroup = object().Get<CanvasGroup>();
  return *_canvasGroup;
}

void Completed::SetReferences(const MissionState& state, const Mission& shown, bool isActive) {
  // The view is reused for later missions, so each new one has to become claimable again.
  claimed_ = false;
  if (isActive) {
    _pauseTimer = false;
    Group().alpha = 0;
  }
  MissionStateAbstract::SetReferences(state, shown, isActive);
}

void Completed::UpdateUI() { LocalizeManager::Instance()->LocalizeUIComponent("claim", *_text); }

void Completed::Update() {
  if (_pauseTimer) return;
  // The first part closes a share of the remaining gap and would only ever approach 1; the creep
  // carries the value past it, and the alpha is capped. From 0.5 with a frame of 0.02 seconds, the
  // step gives 0.54 + 0.002 = 0.542.
  _currentValue = Lerp(_currentValue, 1.f, kFadeRate * Time::Delta()) + kFadeCreep * Time::Delta();
  Group().alpha = std::min(_currentValue, 1.f);
  if (_currentValue >= 1) _pauseTimer = true;
}

void Completed::Claim() {
  // A second press is ignored until `SetReferences` runs again, so one completion is claimed once.
  // The state is tested first, so a press on an empty view does not use up the claim.
  if (!missionState || std::exchange(claimed_, true)) return;
  OnClaim().Emit(missionState->Type);
  OnFlyStar().Emit(*_star);
}

// A row.

void MissionItem::Describe(Type<MissionItem>& type) {
  type.Field("_locked", &MissionItem::_locked, Required);
  type.Field("_active", &MissionItem::_active, Required);
  type.Field("_completed", &MissionItem::_completed, Required);
  type.Field("_sliderTweener", &MissionItem::_sliderTweener, Required);
  type.Field("_fillEffect", &MissionItem::_fillEffect);
}

Signal<MissionType>& MissionItem::OnClearOldMissionProgress() { return Events().clearOldProgress; }

void MissionItem::Show(const MissionState& state, const Mission& shown) {
  missionState = &state;
  mission = &shown;
  UpdateUI();
}

// Hiding all three views first means that a row which changes state leaves none of its former look
// behind.
void MissionItem::UpdateUI() {
  for (MissionStateAbstract* view :
       {static_cast<MissionStateAbstract*>(_locked), static_cast<MissionStateAbstract*>(_active),
        static_cast<MissionStateAbstract*>(_completed)}) {
    view->Disappear();
  }
  if (!missionState) return;
  // Progress not yet shown goes before the state: even a completed mission first fills its bar,
  // and its claim view follows from there.
  if (missionState->HasOldProgress) {
    const int from = missionState->OldProgress, to = missionState->Progress;
    OnClearOldMissionProgress().Emit(missionState->Type);  // shown once; the record keeps its old value
    ShowFill(from, to);
    return;
  }
  // A fill that was cut short by this redraw may have left the effect playing.
  if (_fillEffect) _fillEffect->Stop();
  switch (missionState->State) {
    case StateType::Completed: _completed->SetReferences(*missionState, *mission, false); break;
    case StateType::Active: _active->SetReferences(*missionState, *mission, false); break;
    case StateType::Lock: _locked->SetReferences(*missionState, *mission, false); break;
    // A claimed mission shows no view.
    case StateType::Claim: break;
  }
}

// Shows the bar at its old value, waits `kFillDelay`, and lets the tweener run it to the new one;
// `followUp` then settles the row. A mission that goes from 3 to 10 of 10 gets its claim view
// after the fill, and the bar beneath disappears 0.3 seconds later.
void MissionItem::ShowFill(int from, int to) {
  _active->SetReferences(*missionState, *mission, true);
  if (_fillEffect) _fillEffect->Play();
  const bool completes = missionState->State == StateType::Completed;
  Callback<> followUp{
      *this, [this, completes] {
        if (_fillEffect) _fillEffect->Stop();
        if (completes) {
          _completed->SetReferences(*missionState, *mission, true);
          SingletonTimer::AddTimer(kActiveHideDelay, {*this, [this] { _active->Disappear(); }});
        } else {
          // Clears `hasOld`; otherwise the next redraw would put the bar back at the old progress.
          // The view is already active, so it is redrawn explicitly.
          _active->SetReferences(*missionState, *mission, false);
          _active->UpdateUI();
        }
      }};
  SingletonTimer::AddTimer(kFillDelay, {*this, [this, from, to, followUp] {
                                          _sliderTweener->StartFill(from, to, followUp, false);
                                        }});
}

void MissionItem::OnDisable() { _sliderTweener->OffTimer(); }

// The popup.

void MissionPopup::Describe(Type<MissionPopup>& type) {
  type.Field("_items", &MissionPopup::_items, Required);
  type.Field("uiRank", &MissionPopup::uiRank, Required);
  type.Field("_bgImg", &MissionPopup::_bgImg, Required);
  type.Field("mainMenuText", &MissionPopup::mainMenuText, Required);
  type.Field("bgInitColor", &MissionPopup::bgInitColor);
  type.Action("Appear", &MissionPopup::Appear);
  type.Action("Disappear", &MissionPopup::Disappear);
}

Signal<>& MissionPopup::OnOffAutoshow() { return Events().offAutoshow; }
Signal<>& MissionPopup::OnUpdateUI() { return Events().updateUI; }

void MissionPopup::Appear() {
  if (const Ref<MissionsMatch> missions = MissionsMatch::Instance(); missions && missions->HasAutoShowPopup) {
    OnOffAutoshow().Emit();
  }
  // Sent before the popup is activated, so that `MissionHandler` fills the rank and the rows
  // before they are seen.
  OnUpdateUI().Emit();
  SetActive(true);
}

void MissionPopup::OnEnable() {
  FadeBackdropIn(*_bgImg, bgInitColor, kBackdropSeconds);
  mainMenuText->TapToStartActivate(false);
  mainMenuText->FinalTextActivate(false);
}

void MissionPopup::OnDisable() {
  // The manager can be absent, and the gem bar is then left alone.
  if (const Ref<GameManager> manager = GameManager::Instance())
    manager->gemRushBar->RemoveBlockAndSetup(true);
  _bgImg->SetActive(false);
  mainMenuText->TapToStartActivate(true);
  mainMenuText->FinalTextActivate(true);
}

void MissionPopup::UpdateRankUI(const RankState& rankState, const Rank* rank, const Rank* oldRank,
                                const Rank* next) {
  uiRank->UpdateUI(oldRank, rank, rankState, next);
}

void MissionPopup::UpdateMissions(const std::vector<MissionData>& list) {
  // Stops at the shorter of the two; rows beyond the list keep what they show.
  for (std::size_t row = 0; row < _items.size() && row < list.size(); ++row) {
    _items[row]->Show(*list[row].state, *list[row].mission);
  }
}

MissionItem* MissionPopup::RowOf(MissionType type) const {
  for (const Ref<MissionItem>& row : _items) {
    // Rows that were never filled have no state and are passed over. Without a match the result is
    // null, which the callers test.
    if (row->missionState && row->missionState->Type == type) return row;
  }
  return nullptr;
}

void MissionPopup::SetMission(const MissionState& state, const Mission& mission) {
  if (MissionItem* row = RowOf(state.Type)) row->Show(state, mission);
}

void MissionPopup::ClaimMission(MissionType oldType, const MissionState& state, const Mission& mission) {
  // The claimed row stays in place during the delay, and is looked up only when the timer fires.
  // If a redraw has given it the successor meanwhile, no row has the old type any more and nothing
  // happens. The state and mission are captured by address, so they must outlast the delay.
  SingletonTimer::AddTimer(kSuccessorDelay, {*this, [this, oldType, &state, &mission] {
                                               if (MissionItem* row = RowOf(oldType))
                                                 row->Show(state, mission);
                                             }});
}

}  // namespace rimshot
