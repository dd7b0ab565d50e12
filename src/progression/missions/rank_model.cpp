/*
 * Counts claims towards the next rank and promotes when the current one is full. `SetRank` writes
 * the preferences and the copy in memory together, and later changes all pass through it, so the
 * two stay in step. A claim enters at `RankIncrease`, which adds the point, promotes if due and
 * then tells the listeners. The old values gather across claims until `ClearOldProgress` drops
 * them.
 */
#include "progression/missions/rank_model.h"

#include <algorithm>

#include "engine/core/global.h"
#include "shell/persistence/json_prefs_utility.h"

namespace rimshot {
namespace {

struct RankEvents {
  Signal<const Rank&> reached;
  Signal<const RankState&, const Rank*, const Rank*, const Rank*> increase;
};

// Steps by number, while `CheckNext` steps by list position; the two agree only if the ladder
// lists consecutive ranks in order. Above `Rank10` there is no enumerator, and the lookup then
// finds none.
RankType Above(RankType type) { return static_cast<RankType>(static_cast<int>(type) + 1); }

}  // namespace

Signal<const Rank&>& RankModule::OnNew() { return Global<RankEvents>().reached; }
Signal<const RankState&, const Rank*, const Rank*, const Rank*>& RankModule::OnIncrease() {
  return Global<RankEvents>().increase;
}

RankModule::RankModule(const MissionSettings& settings) : _missionSettings(&settings) { InitPrefs(); }

void RankModule::InitPrefs() {
  // A record that does not parse, or names a rank that the ladder lacks, starts afresh.
  if (const std::optional<RankState> stored = GetCurrent()) {
    _currentRank = *stored;
  } else {
    SetNewRank(RankType::Rank1);
  }
}

std::optional<RankState> RankModule::GetCurrent() const {
  std::optional<RankState> stored = JsonPrefsUtility::GetType<RankState>(rankStateKey);
  if (stored && !_missionSettings->GetRank(stored->Type)) stored.reset();
  return stored;
}

void RankModule::SetRank(const RankState& state) {
  JsonPrefsUtility::SetType(state, rankStateKey);
  _currentRank = state;
}

void RankModule::SetNewRank(RankType type) { SetRank({.Type = type}); }

bool RankModule::LastRank() const {
  const Rank* rank = CurrentAsset();
  return rank && !_missionSettings->Ranks.empty() && _missionSettings->Ranks.back() == rank;
}

const Rank* RankModule::OldAsset() const {
  return _missionSettings->GetRank(_currentRank.HasOldType ? _currentRank.OldType : _currentRank.Type);
}

const Rank* RankModule::NextAsset() const {
  return LastRank() ? nullptr : _missionSettings->GetRank(Above(_currentRank.Type));
}

// The event goes out last, so it carries the record after any promotion. With `CompletedValue` 3
// and progress 2, the point makes 3, the rank changes, and listeners get progress 0 with
// `OldProgress` 2. `OnNew` has fired by then.
void RankModule::RankIncrease() {
  if (LastRank()) return;
  IncreaseProgress();
  CheckNext();
  OnIncrease().Emit(_currentRank, CurrentAsset(), OldAsset(), NextAsset());
}

void RankModule::IncreaseProgress() {
  RankState state = _currentRank;
  // Taken on the first claim since the last clear: two claims from progress 1 give 3, and
  // `OldProgress` stays 1.
  if (!state.HasOldProgress) {
    state.OldProgress = state.Progress;
    state.HasOldProgress = true;
  }
  ++state.Progress;
  SetRank(state);
}

void RankModule::CheckNext() {
  const Rank* rank = CurrentAsset();
  if (!rank || _currentRank.Progress < rank->CompletedValue) return;
  const auto& ranks = _missionSettings->Ranks;
  const auto at = std::ranges::find(ranks, rank, [](const Ref<Rank>& entry) -> const Rank* { return entry; });
  if (at == ranks.end() || at + 1 == ranks.end() || !*(at + 1)) return;
  const Rank& next = **(at + 1);
  RankState state = _currentRank;
  if (!state.HasOldType) {
    state.OldType = state.Type;
    state.HasOldType = true;
  }
  state.Type = next.Type;
  state.Progress = 0;
  // Saved before `OnNew`, so a listener that reads the module finds the new rank.
  SetRank(state);
  OnNew().Emit(next);
}

void RankModule::ClearOldProgress() {
  RankState state = _currentRank;
  state.HasOldProgress = false;
  state.HasOldType = false;
  SetRank(state);
}

void RankModule::DecreaseProgressRank() {
  // Starts from the stored record and falls back on the one in memory. Progress and the old values
  // are kept; only the rank moves.
  RankState state = GetCurrent().value_or(_currentRank);
  state.Type = std::max(RankType::Rank1, static_cast<RankType>(static_cast<int>(state.Type) - 1));
  SetRank(state);
}

}  // namespace rimshot
