#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/platform/clock.h"
#include "progression/missions/mission_settings.h"

namespace rimshot {

/// The player's missions: every record of the catalogue, the offer order and the current three, kept in the
/// preference store. Its owner makes one at each scene load; the screens hear its changes through the
/// class-wide events, which outlive it.
class MissionModule {
 public:
  static constexpr char listShuffle[] = "list_shuffle";   // the offer order, type names joined by ","
  static constexpr char listCurrents[] = "list_current";  // the current three
  static constexpr char autoshow[] = "mission_autoshow";  // 1: the popup opens by itself at the next menu

  using StateEvent = Signal<const MissionState&, const Mission&>;
  static StateEvent& OnComplete();
  static StateEvent& OnActive();
  static StateEvent& OnUpdate();
  /// The claimed type, then its successor.
  static Signal<MissionType, const MissionState&, const Mission&>& OnClaim();
  static Signal<bool>& OnSetAutoshow();
  static Signal<>& OnLock();

  /// Minutes from a claim to the unlock of its successor.
  static int& minutesToUnlock();

  /// Loads every record; an entry of the catalogue must outlive the module. The `reached` missions are done
  /// already, though nothing can report them any more: an active one among them counts as completed.
  /// `reached`: goals met before the missions could hear of them. While the missions are off (`!on`), the
  /// load cuts no wait either.
  explicit MissionModule(const MissionSettings& settings, std::vector<MissionType> reached = {},
                         bool on = true);

  void InitPrefs();
  bool HasAutoShow() const;
  void SetAutoShow(bool value);
  /// Now plus `minutesToUnlock`, as stored.
  std::string GetUnlockTime() const;
  /// The longest wait that is kept: the delay in force, or a day when that is longer.
  static std::chrono::minutes LongestWait();
  /// The clock was set forward and back since the wait began, or the store was edited.
  static bool WaitsTooLong(DateTime unlockTime);
  /// Cuts a locked mission's wait that no delay could have made to the longest wait from now, and stores it.
  void CutWait(MissionType type);

  /// Throws when the catalogue has none.
  const Mission& GetMission(MissionType type) const;
  StateType GetState(MissionType type) const;
  /// Keeps the record and stores it.
  void SetState(const MissionState& state);
  void ClearOldProgress(MissionType type);

  void AddProgress(MissionType type, int value);
  /// One success when `value` is within the target.
  void CompletedProgress(MissionType type, int value);
  /// `oldProgress` is -1 when the caller has none.
  void ChangeType(MissionType type, StateType stateType, const std::function<void()>& onIncreaseRank = {},
                  int oldProgress = -1);

  /// The current three, in their slots.
  std::vector<MissionState> GetMissionsByInit();
  /// Chooses and readies the mission that takes the slot of `old`; none when no mission can.
  std::optional<MissionState> GetNextMission(MissionType old, bool isOldFirstTime);

  std::vector<std::string> GetShuffleArray() const;
  void SetShuffleArray(const std::vector<std::string>& names);
  std::vector<std::string> GetCurrents() const;
  void SetCurrents(const std::vector<std::string>& names);
  void SetNewUse(const std::string& oldType, const std::string& newType);
  void CheckOnceShuffle(const std::string& oldType, const std::string& newType);

  /// Every record, in the offer order of the load. The records stay where they are for the module's life,
  /// which is what the screens and the events hand round.
  const std::deque<MissionState>& Missions() const { return missions_; }
  const MissionState* Find(MissionType type) const;

 private:
  MissionState* Record(MissionType type);
  MissionState LoadRecord(const Mission& mission);
  void OrderByShuffle();
  /// Whether the record waits for an unlock time, as opposed to a fresh locked one.
  static bool IsCurrent(const MissionState& state);
  void FillCurrents(std::vector<MissionState>& currents);

  const MissionSettings* _missionSettings;
  std::vector<MissionType> reached_;
  bool on_;
  std::deque<MissionState> missions_;
};

}  // namespace rimshot
