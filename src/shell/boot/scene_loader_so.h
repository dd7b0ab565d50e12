#pragma once

#include <vector>

#include "framework/helpers/scene_reference.h"
#include "framework/variables/reference.h"
#include "progression/events/qx_event_type.h"

namespace rimshot {

/// Chooses the game scene of the next round, from the progress and the remote settings at that moment, and
/// loads it beside the UI scene.
class SceneLoaderSO : public Asset {
 public:
  /// The event that the debug menu forces, read in place of the configuration's while the debug scene is on.
  static constexpr char kEventDebugKey[] = "EVENT_DBG";

  struct EventSceneType {
    static void Describe(Type<EventSceneType>& type);

    QXEventType EventType = QXEventType::None;
    SceneReference Scene;
  };

  static void Describe(Type<SceneLoaderSO>& type);

  /// The first round of a run.
  void GameStart();
  /// Every later round.
  void Restart();
  void LoadLogic(bool sceneVar, int finalVar);
  void Restart(const SceneReference& gameScene) const;

  void StartBossScene() const { Restart(bossFightScene); }
  void StartChallenge(int index) const { Restart(challengeScenes.at(index)); }
  void StartBossFightChallenge(int bossFightN) const { Restart(InTurn(challengeScenes, bossFightN)); }

  const std::vector<SceneReference>& TournsScene() const { return tournsScenes; }
  static bool SceneVariant();
  static int FinalVariant();
  static bool NewTutor();
  /// With a debug scene, the event chosen there stands in for the remote one.
  bool HasActiveEventRemoteConfig() const { return EventId() != 0; }
  static bool HasEventScene();
  /// None, with an error, when the active event has no scene.
  const SceneReference* GetEventScene() const;

  IntegerReference levelN, easyBotCounter, gemRush;
  BooleanReference noTutorial, gemsFinished, fakeTutor, fakeTutorNoRepeats, newTutorial;
  SceneReference uiScene, gemsScene, bossFightScene;
  SceneReference debugScene;  // empty for none
  SceneReference tutorScene;
  std::vector<SceneReference> tournsScenes;  // the first is the main one
  std::vector<SceneReference> challengeScenes;
  std::vector<EventSceneType> eventSceneType;

 private:
  static const SceneReference& InTurn(const std::vector<SceneReference>& scenes, int turn);

  SceneReference ChooseScene(bool sceneVar, int finalVar) const;
  int EventId() const;
};

}  // namespace rimshot
