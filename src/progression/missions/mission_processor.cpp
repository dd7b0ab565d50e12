/*
 * Connects the mission and rank modules to the screens and the match. Awake builds both modules,
 * hands their data to the mission handler and subscribes to the signals; from then on claims,
 * unlocks and match results arrive as events and are passed to the modules. Start gives the
 * current rank to the game manager. OnDestroy undoes the subscriptions, whose handlers capture
 * this object.
 */
#include "progression/missions/mission_processor.h"

#include <algorithm>

#include "engine/core/type.h"
#include "engine/platform/input.h"
#include "match/game_manager.h"
#include "presentation/screens/mission_handler.h"
#include "presentation/screens/mission_popup.h"
#include "presentation/screens/ui_rank.h"
#include "progression/missions/missions_match.h"

namespace rimshot {

void MissionProcessor::Describe(Type<MissionProcessor>& type) {
  type.Field("_missionSettings", &MissionProcessor::_missionSettings, Required);
  type.Field("_missionHandler", &MissionProcessor::_missionHandler, Required);
  type.Field("noTutorial", &MissionProcessor::noTutorial, Required);
}

void MissionProcessor::Awake() {
  _rankModule = std::make_unique<RankModule>(*_missionSettings);
  // The tutorial is reported as it ends, so a player who is past it when the missions begin (who never had
  // one, or finished it before they came) has done what its mission asks. While missions are off, nothing
  // changes a mission: they begin at the first load that has them on.
  const Ref<MissionsMatch> match = MissionsMatch::Instance();
  // Without a match instance the missions count as off.
  const bool on = match && match->_isWork();
  std::vector<MissionType> reached;
  if (noTutorial && on) reached.push_back(MissionType::M6);
  _missionModule = std::make_unique<MissionModule>(*_missionSettings, std::move(reached), on);
  // The handler is filled after the module has applied the reached missions, so it receives their
  // completed state directly and does not depend on an event.
  FillHandlerData();
  Completed::OnClaim().Subscribe(*this, [this](MissionType type) { ClaimMission(type); });
  Locked::OnUnlock().Subscribe(*this, [this](MissionType type) { UnlockMission(type); });
  Locked::OnCutWait().Subscribe(*this, [this](MissionType type) { _missionModule->CutWait(type); });
  UIRank::OnClearOldRank().Subscribe(*this, [this] { ClearOldRankState(); });
  MissionItem::OnClearOldMissionProgress().Subscribe(
      *this, [this](MissionType type) { ClearOldMissionProgress(type); });
  MissionPopup::OnOffAutoshow().Subscribe(*this, [this] { OffAutoShow(); });
  MissionsMatch::OnIncreaseMission().Subscribe(
      *this, [this](MissionType type, int value) { IncreaseMission(type, value); });
}

void MissionProcessor::OnDestroy() {
  // The signals are static and outlive this object. Every subscription made in Awake needs its
  // counterpart here.
  Completed::OnClaim().Unsubscribe(*this);
  Locked::OnUnlock().Unsubscribe(*this);
  Locked::OnCutWait().Unsubscribe(*this);
  UIRank::OnClearOldRank().Unsubscribe(*this);
  MissionItem::OnClearOldMissionProgress().Unsubscribe(*this);
  MissionPopup::OnOffAutoshow().Unsubscribe(*this);
  MissionsMatch::OnIncreaseMission().Unsubscribe(*this);
}

void MissionProcessor::FillHandlerData() {
  const RankModule& ranks = *_rankModule;
  _missionHandler->SetRank(ranks.Current(), ranks.CurrentAsset(), ranks.OldAsset(), ranks.NextAsset());
  std::vector<MissionData> currents;
  for (const MissionState& state : _missionModule->GetMissionsByInit()) {
    // GetMissionsByInit returns copies that die with this loop, so the live record is looked up
    // again. The handler then sees later changes through the pointer.
    currents.push_back({_missionModule->Find(state.Type), &_missionModule->GetMission(state.Type)});
  }
  _missionHandler->FillMissionsByInit(std::move(currents));
}

void MissionProcessor::Start() {
  if (const Rank* rank = _rankModule->CurrentAsset()) GameManager::Instance()->InitRank(*rank);
}

// Development shortcuts, which only a debug build's keyboard reaches.
void MissionProcessor::Update() {
  if (Input::KeyDown(Key::K)) _rankModule->RankIncrease();
  if (Input::KeyDown(Key::H)) _rankModule->DecreaseProgressRank();
}

// Match results count for missions in the handler's current list that are active; others are
// dropped. The value's meaning depends on the mission: with a target of 5, a value of 4 finishes a
// Complete mission at once but adds 4 to a Collect one.
void MissionProcessor::IncreaseMission(MissionType missionType, int value) {
  const auto& current = _missionHandler->Missions;
  const auto data =
      std::ranges::find(current, missionType, [](const MissionData& data) { return data.state->Type; });
  if (data == current.end() || data->state->State != StateType::Active) return;
  switch (data->mission->ExecuteType) {
    case ExecuteType::Complete: _missionModule->CompletedProgress(missionType, value); break;
    case ExecuteType::Collect: _missionModule->AddProgress(missionType, value); break;
    default: break;
  }
}

void MissionProcessor::ClaimMission(MissionType missionType) {
  // The rank rises inside the callback, which ChangeType runs after its check for an unchanged
  // state. A second claim of the same mission therefore earns nothing.
  _missionModule->ChangeType(missionType, StateType::Claim, [this] { _rankModule->RankIncrease(); });
}

void MissionProcessor::UnlockMission(MissionType missionType) {
  // A late unlock must not pull a completed or claimed mission back to active, and ChangeType
  // alone would allow that.
  if (_missionModule->GetState(missionType) == StateType::Lock) {
    _missionModule->ChangeType(missionType, StateType::Active);
  }
}

}  // namespace rimshot
