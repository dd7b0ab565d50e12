/*
 * Keeps the mission records and moves them between locked, active, completed and claimed, writing
 * changes to the preference store and announcing them through shared signals. Construction loads
 * and repairs the records, puts them in the stored offer order and then completes goals that were
 * already reached. Progress leads through ChangeType to Completed, and a claim there asks
 * GetNextMission for a successor to take over the slot. A locked record has two meanings: with an
 * unlock time it waits in a slot, without one it is fresh and can be offered.
 */
#include "progression/missions/mission_model.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <ranges>
#include <stdexcept>

#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "engine/platform/clock.h"
#include "progression/missions/missions_match.h"
#include "shell/persistence/json_prefs_utility.h"

namespace rimshot {
namespace {

constexpr int kCurrentCount = 3;

// One global instance serves all modules, so subscriptions and the unlock delay survive the
// replacement of a module.
struct MissionEvents {
  MissionModule::StateEvent complete, active, update;
  Signal<MissionType, const MissionState&, const Mission&> claim;
  Signal<bool> setAutoshow;
  Signal<> lock;
  int minutesToUnlock = 720;
};

MissionEvents& Events() { return Global<MissionEvents>(); }

template <class Range, class Value, class Projection>
bool Contains(const Range& range, const Value& value, Projection projection) {
  return std::ranges::find(range, value, projection) != std::ranges::end(range);
}

std::string NameOf(const MissionState& state) { return MissionName(state.Type); }

std::string Join(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : ",") + name;
  return joined;
}

/// A time that does not parse has passed: a record must never wait for good.
bool HasCome(const std::string& unlockTime) {
  const std::optional<DateTime> moment = Clock::ParseLocalText(unlockTime);
  return !moment || *moment <= Clock::Now();
}

/// A locked record whose wait no delay could have made is cut to the longest wait from now, as stored.
bool CutTooLong(MissionState& state) {
  if (state.State != StateType::Lock) return false;
  const std::optional<DateTime> moment = Clock::ParseLocalText(state.UnlockTime);
  // A time that does not parse is left alone here. At load HasCome has already counted it as
  // passed, so that record becomes active instead.
  if (!moment || !MissionModule::WaitsTooLong(*moment)) return false;
  state.UnlockTime = Clock::ToLocalText(Clock::Now() + MissionModule::LongestWait());
  return true;
}

/// What the store may hold after a crash, an edit or a changed catalogue.
bool IsSound(const MissionState& state, const Mission& mission) {
  // Steps count from 1: a mission with three steps accepts 1 to 3. A record outside the range, for
  // instance after its catalogue entry lost a step, is replaced by a first-time one in LoadRecord.
  return state.Type == mission.Type && state.State >= StateType::Lock && state.State <= StateType::Claim &&
         state.currentStep >= 1 && state.currentStep <= std::ssize(mission.Step);
}

MissionState FirstTimeRecord(const Mission& mission) {
  return {.Type = mission.Type, .State = mission.First ? StateType::Active : StateType::Lock};
}

}  // namespace

MissionModule::StateEvent& MissionModule::OnComplete() { return Events().complete; }
MissionModule::StateEvent& MissionModule::OnActive() { return Events().active; }
MissionModule::StateEvent& MissionModule::OnUpdate() { return Events().update; }
Signal<MissionType, const MissionState&, const Mission&>& MissionModule::OnClaim() { return Events().claim; }
Signal<bool>& MissionModule::OnSetAutoshow() { return Events().setAutoshow; }
Signal<>& MissionModule::OnLock() { return Events().lock; }
int& MissionModule::minutesToUnlock() { return Events().minutesToUnlock; }

MissionModule::MissionModule(const MissionSettings& settings, std::vector<MissionType> reached, bool on)
    : _missionSettings(&settings), reached_(std::move(reached)), on_(on) {
  InitPrefs();
}

void MissionModule::InitPrefs() {
  // Refilling the list invalidates pointers from an earlier Find. The later steps depend on this
  // order: progress needs the records loaded and in their final container, because OrderByShuffle
  // may replace the whole deque.
  missions_.clear();
  for (const Ref<Mission>& mission : _missionSettings->Missions) missions_.push_back(LoadRecord(*mission));
  OrderByShuffle();
  if (!Prefs::HasKey(autoshow)) SetAutoShow(true);
  for (const MissionType type : reached_) {
    // Adding a full step always reaches the target, whatever was there: progress 2 of 5 gives
    // min(2 + 5, 5) = 5 and completes the mission.
    if (const MissionState* state = Find(type); state && state->State == StateType::Active)
      AddProgress(type, MissionExtension::Step(GetMission(type), *state));
  }
  // This comes last because a completion just above may have switched the autoshow flag on.
  if (const Ref<MissionsMatch> match = MissionsMatch::Instance()) match->HasAutoShowPopup = HasAutoShow();
}

// Returns the stored record after at most one repair, tried in order: replace a missing or unsound
// one, activate one whose wait is over, or shorten an excessive wait. A repaired record is written
// back at once, so memory and store agree.
MissionState MissionModule::LoadRecord(const Mission& mission) {
  const std::string key = mission.KeyPref();
  std::optional<MissionState> state = JsonPrefsUtility::GetType<MissionState>(key);
  if (!state || !IsSound(*state, mission)) {
    state = FirstTimeRecord(mission);
    JsonPrefsUtility::SetType(*state, key);
  } else if (state->State == StateType::Lock && !state->UnlockTime.empty() && HasCome(state->UnlockTime)) {
    JsonPrefsUtility::SetType(MissionExtension::SetToActive(*state), key);
  } else if (on_ && CutTooLong(*state)) {
    JsonPrefsUtility::SetType(*state, key);
  }
  return *state;
}

// Rebuilds the list in the stored order, dropping unknown and repeated names: "A,B,A,X" without an
// X in the catalogue gives A, B. Records not named in an accepted list, such as a claimed one-off,
// are left out of the module for this load.
void MissionModule::OrderByShuffle() {
  if (Prefs::HasKey(listShuffle)) {
    std::deque<MissionState> ordered;
    for (const std::string& name : GetShuffleArray()) {
      const auto known = std::ranges::find(missions_, name, NameOf);
      if (known != missions_.end() && !Contains(ordered, name, NameOf)) ordered.push_back(*known);
    }
    // A list that keeps too few of the missions that may come back cannot go on filling three slots after
    // claims: the catalogue order stands in. Only a claimed one-off leaves the list in play.
    const auto comesBack = [this](const MissionState& state) { return !GetMission(state.Type).Once; };
    // More than three means at least four repeatable missions: three for the slots and one to
    // succeed a claimed one.
    if (std::ranges::count_if(ordered, comesBack) > kCurrentCount) {
      missions_ = std::move(ordered);
      std::vector<std::string> names;
      for (const MissionState& state : missions_) names.push_back(MissionName(state.Type));
      if (names != GetShuffleArray()) SetShuffleArray(names);
      return;
    }
  }
  std::vector<std::string> names;
  for (const MissionState& state : missions_) names.push_back(MissionName(state.Type));
  SetShuffleArray(names);
}

bool MissionModule::HasAutoShow() const { return Prefs::GetInt(autoshow) != 0; }

void MissionModule::SetAutoShow(bool value) {
  // Listeners are told before the value is stored, so a handler should use its argument;
  // HasAutoShow still gives the old value at that moment.
  OnSetAutoshow().Emit(value);
  Prefs::SetInt(autoshow, value ? 1 : 0);
}

std::chrono::minutes MissionModule::LongestWait() {
  // The default delay of 720 minutes is shorter than a day, so the limit is 1440 minutes; a delay
  // of 2000 minutes would raise it to 2000.
  return std::max<std::chrono::minutes>(std::chrono::minutes(minutesToUnlock()), std::chrono::days(1));
}

bool MissionModule::WaitsTooLong(DateTime unlockTime) { return unlockTime > Clock::Now() + LongestWait(); }

void MissionModule::CutWait(MissionType type) {
  if (MissionState* state = Record(type); state && CutTooLong(*state)) SetState(*state);
}

std::string MissionModule::GetUnlockTime() const {
  return Clock::ToLocalText(Clock::Now() + std::chrono::minutes(minutesToUnlock()));
}

const Mission& MissionModule::GetMission(MissionType type) const {
  const Mission* mission = _missionSettings->GetMission(type);
  if (!mission)
    throw std::runtime_error(fmt::format("Mission type not found. MissionType: {}", MissionName(type)));
  return *mission;
}

const MissionState* MissionModule::Find(MissionType type) const {
  const auto found = std::ranges::find(missions_, type, &MissionState::Type);
  return found == missions_.end() ? nullptr : &*found;
}

// The cast is valid because this method is not const and the records themselves are not const
// objects.
MissionState* MissionModule::Record(MissionType type) { return const_cast<MissionState*>(Find(type)); }

StateType MissionModule::GetState(MissionType type) const {
  // An unknown type yields the enum's zero value, which cannot be told apart from a real state.
  // Use Find when the difference matters.
  return Find(type) ? Find(type)->State : StateType{};
}

// Overwrites the record in place, and a deque keeps references to its elements on push_back, so
// pointers handed to the screens stay valid. Callers may pass the kept record itself after editing
// it, which simply stores it.
void MissionModule::SetState(const MissionState& state) {
  if (MissionState* kept = Record(state.Type)) {
    *kept = state;
  } else {
    missions_.push_back(state);
  }
  JsonPrefsUtility::SetType(state, GetMission(state.Type).KeyPref());
}

void MissionModule::ClearOldProgress(MissionType type) {
  if (MissionState* state = Record(type)) {
    // Dropping the flag is enough: the next gain then records a new starting value.
    state->HasOldProgress = false;
    SetState(*state);
  }
}

void MissionModule::AddProgress(MissionType type, int value) {
  MissionState* state = Record(type);
  if (!state) return;
  const Mission& mission = GetMission(type);
  const int target = MissionExtension::Step(mission, *state);
  // The old value marks where progress stood before the first gain not yet cleared, so several
  // gains merge into one. With target 10 and progress 2, adding 3 and then 4 gives 9 with the old
  // value still 2; another 4 is capped at 10 and completes the mission.
  const int old = state->HasOldProgress ? state->OldProgress : state->Progress;
  state->Progress = std::min(state->Progress + value, target);
  if (state->Progress < target) {
    if (!state->HasOldProgress) {
      state->OldProgress = old;
      state->HasOldProgress = true;
    }
    SetState(*state);
    OnUpdate().Emit(*state, mission);
  } else {
    ChangeType(type, StateType::Completed, {}, old);
  }
}

void MissionModule::CompletedProgress(MissionType type, int value) {
  MissionState* state = Record(type);
  // Here the target is an upper limit: with a target of 3, a value of 2 or 3 succeeds and 4 is
  // ignored.
  if (!state || value > MissionExtension::Step(GetMission(type), *state)) return;
  const int old = state->HasOldProgress ? state->OldProgress : state->Progress;
  state->Progress += 1;
  ChangeType(type, StateType::Completed, {}, old);
}

// Carries out one transition, raises its event and then stores the record, so listeners run before
// the write. Asking for the state already held does nothing, which keeps a repeated claim from
// raising the rank twice.
void MissionModule::ChangeType(MissionType type, StateType stateType,
                               const std::function<void()>& onIncreaseRank, int oldProgress) {
  MissionState* state = Record(type);
  if (!state || state->State == stateType) return;
  const Mission& mission = GetMission(type);
  switch (stateType) {
    case StateType::Lock:
      state->State = StateType::Lock;
      OnLock().Emit();
      break;
    case StateType::Active:
      state->State = StateType::Active;
      state->UnlockTime.clear();
      OnActive().Emit(*state, mission);
      break;
    case StateType::Completed:
      state->State = StateType::Completed;
      if (!state->HasOldProgress) {
        state->OldProgress = oldProgress;
        state->HasOldProgress = true;
      }
      if (!HasAutoShow()) SetAutoShow(true);
      OnComplete().Emit(*state, mission);
      break;
    case StateType::Claim: {
      if (onIncreaseRank) onIncreaseRank();
      const bool isOldFirstTime = mission.First && state->currentStep == 1;
      // The successor is chosen while this mission is still Completed. GetNextMission recycles
      // claimed records, so marking this one claimed first could make it its own successor.
      if (const std::optional<MissionState> next = GetNextMission(type, isOldFirstTime)) {
        // The live record is passed instead of the returned copy, so a listener may keep its
        // address. Without a successor no claim event is sent.
        OnClaim().Emit(type, *Find(next->Type), GetMission(next->Type));
      }
      state = Record(type);
      // The step moves on for the mission's next turn and wraps after the last: three steps run 1,
      // 2, 3, 1.
      state->currentStep =
          MissionExtension::IsAllStepsCompleted(*state, mission) ? 1 : state->currentStep + 1;
      state->OldProgress = 0;
      state->HasOldProgress = false;
      state->State = StateType::Claim;
      state->Progress = 0;
      break;
    }
  }
  SetState(*state);
}

bool MissionModule::IsCurrent(const MissionState& state) {
  return state.State == StateType::Active || state.State == StateType::Completed ||
         (state.State == StateType::Lock && !state.UnlockTime.empty());
}

// Returns copies of the three current records. Without a stored list, the first three current ones
// in offer order are taken, so a new player needs three missions that start active. Fewer than
// three in the end is an error.
std::vector<MissionState> MissionModule::GetMissionsByInit() {
  std::vector<MissionState> currents;
  if (!Prefs::HasKey(listCurrents)) {
    for (const MissionState& state : missions_ | std::views::filter(IsCurrent)) {
      currents.push_back(state);
      if (currents.size() == kCurrentCount) break;
    }
  } else {
    FillCurrents(currents);
  }
  if (currents.size() < kCurrentCount) throw std::runtime_error("MissionCountByInit not equals 3!!!");
  std::vector<std::string> names;
  for (const MissionState& state : currents) names.push_back(MissionName(state.Type));
  if (names != GetCurrents()) SetCurrents(names);
  return currents;
}

// The stored three, less what the store should not hold there, and made up to three again: first from the
// missions that are under way, then from fresh ones that start their wait now, then from claimed ones. A
// stored one whose record started afresh waits in its slot too; left without a time, it would also be offered
// as a successor.
void MissionModule::FillCurrents(std::vector<MissionState>& currents) {
  const auto taken = [&](MissionType type) { return Contains(currents, type, &MissionState::Type); };
  // Takes a reference into the module's own list, so the live record gets the same time as the
  // copy in the slot.
  const auto wait = [&](MissionState& state) {
    state.UnlockTime = GetUnlockTime();
    SetState(state);
    currents.push_back(state);
  };
  const auto fresh = [&](const MissionState& state) {
    return state.State == StateType::Lock && state.UnlockTime.empty() && !GetMission(state.Type).Once;
  };
  for (const std::string& name : GetCurrents()) {
    const auto known = std::ranges::find(missions_, name, NameOf);
    // Skipped names leave no gap: the later ones move up and replacements join at the end. A
    // stored "A,X,B" with X unknown becomes A, B and then a new one.
    if (known == missions_.end() || taken(known->Type) || currents.size() >= kCurrentCount) continue;
    if (IsCurrent(*known)) {
      currents.push_back(*known);
    } else if (fresh(*known)) {
      wait(*known);
    }
  }
  for (const MissionState& state : missions_) {
    if (currents.size() < kCurrentCount && IsCurrent(state) && !taken(state.Type)) currents.push_back(state);
  }
  for (MissionState& state : missions_) {
    if (currents.size() < kCurrentCount && fresh(state) && !taken(state.Type)) wait(state);
  }
  // When every other mission has had its turn, a claimed one comes back, as after a claim.
  for (MissionState& state : missions_) {
    // No check for duplicates is needed, since a claimed record is not current and so cannot be in
    // the list yet.
    if (currents.size() >= kCurrentCount || state.State != StateType::Claim || GetMission(state.Type).Once)
      continue;
    state.State = StateType::Lock;
    wait(state);
  }
}

// Takes the first fresh repeatable mission in offer order. If there is none, it recycles the
// claimed ones: the first becomes the successor and the rest become fresh again. The successor
// starts active when `isOldFirstTime` is set and otherwise waits for its unlock time. Either way
// it replaces `old` in the stored slots.
std::optional<MissionState> MissionModule::GetNextMission(MissionType old, bool isOldFirstTime) {
  std::vector<MissionType> order;
  for (const MissionState& state : missions_) order.push_back(state.Type);
  const auto recyclable = [&](const MissionState& state, StateType wanted) {
    return state.State == wanted && !GetMission(state.Type).Once;
  };

  for (const MissionType type : order) {
    MissionState& state = *Record(type);
    if (!recyclable(state, StateType::Lock) || !state.UnlockTime.empty()) continue;
    if (isOldFirstTime) {
      MissionExtension::SetToActive(state);
    } else {
      state.UnlockTime = GetUnlockTime();
    }
    SetState(state);
    SetNewUse(MissionName(old), MissionName(type));
    CheckOnceShuffle(MissionName(old), MissionName(type));
    return state;
  }

  // Every mission has had its turn: the first claimed one comes back, and the others start afresh.
  std::optional<MissionType> successor;
  std::vector<MissionType> collected;
  for (const MissionType type : order) {
    MissionState& state = *Record(type);
    if (!recyclable(state, StateType::Claim)) continue;
    if (successor) {
      collected.push_back(type);
      continue;
    }
    successor = type;
    // The time is set before the change to Lock because ChangeType stores the record, and a lock
    // without a time would count as fresh.
    state.UnlockTime = GetUnlockTime();
    state.HasOldProgress = false;
  }
  if (!successor) return std::nullopt;
  if (isOldFirstTime) {
    SetState(MissionExtension::SetToActive(*Record(*successor)));
  } else {
    ChangeType(*successor, StateType::Lock);
  }
  for (const MissionType type : collected) {
    // An empty time makes these fresh, so the first loop finds them at later claims. With B, D and
    // E claimed, B fills the slot and D and E wait for their turn.
    Record(type)->UnlockTime.clear();
    ChangeType(type, StateType::Lock);
  }
  SetNewUse(MissionName(old), MissionName(*successor));
  CheckOnceShuffle(MissionName(old), MissionName(*successor));
  // The new order goes to the store alone. The records in memory keep theirs until the next load,
  // which leaves pointers to them valid.
  std::vector<std::string> offer = GetShuffleArray();
  SetShuffleArray(MissionExtension::Shuffle(offer));
  return *Record(*successor);
}

std::vector<std::string> MissionModule::GetShuffleArray() const {
  return Split(Prefs::GetString(listShuffle), ",");
}
void MissionModule::SetShuffleArray(const std::vector<std::string>& names) {
  Prefs::SetString(listShuffle, Join(names));
}
std::vector<std::string> MissionModule::GetCurrents() const {
  return Split(Prefs::GetString(listCurrents), ",");
}
void MissionModule::SetCurrents(const std::vector<std::string>& names) {
  Prefs::SetString(listCurrents, Join(names));
}

void MissionModule::SetNewUse(const std::string& oldType, const std::string& newType) {
  std::vector<std::string> currents = GetCurrents();
  // Replacing the name where it stands keeps the successor in the same slot. If the old name is
  // not listed, nothing changes.
  std::ranges::replace(currents, oldType, newType);
  SetCurrents(currents);
}

void MissionModule::CheckOnceShuffle(const std::string& oldType, const std::string&) {
  const std::optional<MissionType> type = ParseEnum<MissionType>(oldType);
  if (!type || !GetMission(*type).Once) return;
  std::vector<std::string> offer = GetShuffleArray();
  // A claimed one-off leaves the stored offer, so the next load that accepts the list omits it.
  // Its record in memory stays.
  std::erase(offer, oldType);
  SetShuffleArray(offer);
}

}  // namespace rimshot
