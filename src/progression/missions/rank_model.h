#pragma once

#include <optional>

#include "engine/core/signal.h"
#include "progression/missions/mission_settings.h"

namespace rimshot {

/// The player's place on the rank ladder: every claimed mission is a point, and a full rank promotes.
class RankModule {
 public:
  static constexpr char rankStateKey[] = "rankState";

  /// The rank just reached.
  static Signal<const Rank&>& OnNew();
  /// The record, then the assets of its rank, of the rank the player last saw and of the next rank; each is
  /// none when the ladder lacks it, the next at the top.
  static Signal<const RankState&, const Rank*, const Rank*, const Rank*>& OnIncrease();

  /// The ladder must outlive the module.
  explicit RankModule(const MissionSettings& settings);

  void InitPrefs();
  /// As stored; none when the store holds no sound record.
  std::optional<RankState> GetCurrent() const;
  void SetRank(const RankState& state);
  void SetNewRank(RankType type);
  const RankState& Current() const { return _currentRank; }
  void SetCurrent(const RankState& state) { SetRank(state); }

  /// Whether the current rank is the top of the ladder.
  bool LastRank() const;
  const Rank* CurrentAsset() const { return _missionSettings->GetRank(_currentRank.Type); }
  const Rank* OldAsset() const;
  const Rank* NextAsset() const;

  /// One claim's point.
  void RankIncrease();
  void IncreaseProgress();
  void CheckNext();
  /// The rank panel has taken the old values.
  void ClearOldProgress();
  /// A development shortcut: one rank down, never below the first.
  void DecreaseProgressRank();

 private:
  const MissionSettings* _missionSettings;
  RankState _currentRank;
};

}  // namespace rimshot
