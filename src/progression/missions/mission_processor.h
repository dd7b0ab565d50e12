/*
 * Gives screens and the match one component through which they reach the mission and rank models.
 * The inline methods pass straight through to the model concerned and dereference it unchecked, so
 * they may be called only once the models exist.
 */
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "framework/variables/reference.h"
#include "progression/missions/mission_model.h"
#include "progression/missions/rank_model.h"

namespace rimshot {

class MissionHandler;

/// Owns this load's mission and rank models, and carries what the screens and the match report to them.
class MissionProcessor : public Behaviour {
 public:
  static void Describe(Type<MissionProcessor>& type);

  void IncreaseMission(MissionType missionType, int value);
  void ClaimMission(MissionType missionType);
  void UnlockMission(MissionType missionType);
  void ClearOldMissionProgress(MissionType missionType) { _missionModule->ClearOldProgress(missionType); }
  void ClearOldRankState() { _rankModule->ClearOldProgress(); }
  void OffAutoShow() { _missionModule->SetAutoShow(false); }
  bool HasAutoShowPopup() const { return _missionModule->HasAutoShow(); }

  MissionModule& missions() const { return *_missionModule; }
  RankModule& ranks() const { return *_rankModule; }

  // Declared ahead of the two models, so it is destroyed after them. That order matters because
  // `RankModule` keeps a plain pointer to the settings it was given.
  Ref<MissionSettings> _missionSettings;
  Ref<MissionHandler> _missionHandler;
  BooleanReference noTutorial;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void FillHandlerData();

  std::unique_ptr<RankModule> _rankModule;
  std::unique_ptr<MissionModule> _missionModule;
};

}  // namespace rimshot
