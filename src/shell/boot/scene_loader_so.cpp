/*
 * Chooses the game scene for the next round and loads it together with the UI scene. GameStart
 * takes the variants from the remote configuration and Restart takes them from the GameManager;
 * both pass through LoadLogic, which may turn the tutorials off before ChooseScene looks at the
 * stored progress. ChooseScene tries the tutorial, the gem rush and the final in that order, and
 * falls back on a rotation by tournament number.
 */
#include "shell/boot/scene_loader_so.h"

#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/type.h"
#include "engine/platform/prefs.h"
#include "match/game_manager.h"
#include "match/modes/gem_rush_tester.h"
#include "match/modes/ladder.h"
#include "publisher_sdk/pyx_kit.h"
#include "shell/persistence/singleton_playerprefs.h"

namespace rimshot {

void SceneLoaderSO::EventSceneType::Describe(Type<EventSceneType>& type) {
  type.Field("EventType", &EventSceneType::EventType);
  type.Field("Scene", &EventSceneType::Scene, Required);
}

void SceneLoaderSO::Describe(Type<SceneLoaderSO>& type) {
  type.Field("levelN", &SceneLoaderSO::levelN, Required);
  type.Field("easyBotCounter", &SceneLoaderSO::easyBotCounter, Required);
  type.Field("gemRush", &SceneLoaderSO::gemRush, Required);
  type.Field("noTutorial", &SceneLoaderSO::noTutorial, Required);
  type.Field("gemsFinished", &SceneLoaderSO::gemsFinished, Required);
  type.Field("fakeTutor", &SceneLoaderSO::fakeTutor, Required);
  type.Field("fakeTutorNoRepeats", &SceneLoaderSO::fakeTutorNoRepeats, Required);
  type.Field("newTutorial", &SceneLoaderSO::newTutorial, Required);
  type.Field("uiScene", &SceneLoaderSO::uiScene, Required);
  type.Field("gemsScene", &SceneLoaderSO::gemsScene, Required);
  type.Field("bossFightScene", &SceneLoaderSO::bossFightScene, Required);
  type.Field("debugScene", &SceneLoaderSO::debugScene);
  type.Field("tutorScene", &SceneLoaderSO::tutorScene, Required);
  type.Field("tournsScenes", &SceneLoaderSO::tournsScenes, Required);
  type.Field("challengeScenes", &SceneLoaderSO::challengeScenes, Required);
  type.Field("eventSceneType", &SceneLoaderSO::eventSceneType);
}

// Needs the remote configuration but no GameManager, so it suits the first round; Restart
// dereferences GameManager::Instance() and needs one to exist.
void SceneLoaderSO::GameStart() {
  easyBotCounter = 1;
  SingletonPlayerprefs::Save();
  LoadLogic(PyxKit::gameConfig().scene_variation == 1, PyxKit::gameConfig().final_variant);
}

void SceneLoaderSO::Restart() { LoadLogic(SceneVariant(), FinalVariant()); }

void SceneLoaderSO::LoadLogic(bool sceneVar, int finalVar) {
  // Has to come before ChooseScene, which reads noTutorial: once that is true, the tutorial branch
  // is passed over even at level 0.
  if (PyxKit::gameConfig().active_tutorial == 0) {
    noTutorial = true;
    newTutorial = true;
    SingletonPlayerprefs::Save();
  }
  Restart(ChooseScene(sceneVar, finalVar));
}

SceneReference SceneLoaderSO::ChooseScene(bool sceneVar, int finalVar) const {
  if (!noTutorial && !fakeTutor && levelN == 0) {
    return PyxKit::gameConfig().new_tutorial == 1 ? tutorScene : tournsScenes.at(0);
  }
  if (GemRushTester::isGemRush(gemRush, noTutorial, gemsFinished, fakeTutor, fakeTutorNoRepeats))
    return gemsScene;
  if (finalVar == 1 && Ladder::IsFinal(levelN)) return InTurn(challengeScenes, Ladder::Tournament(levelN));

  // With tournament scenes A, B and C, an event scene E and sceneVar on, the rotation is A, E, B,
  // C, and tournament 5 gets index 5 % 4 = 1, which is E. With sceneVar off only A and E take
  // turns.
  std::vector rotation{tournsScenes.at(0)};
  if (HasActiveEventRemoteConfig() && HasEventScene()) {
    if (const SceneReference* eventScene = GetEventScene()) rotation.push_back(*eventScene);
  }
  // The list has at least one entry here, as at(0) above throws on an empty one, so begin() + 1 is
  // valid.
  if (sceneVar) rotation.insert(rotation.end(), tournsScenes.begin() + 1, tournsScenes.end());
  return InTurn(rotation, Ladder::Tournament(levelN));
}

const SceneReference& SceneLoaderSO::InTurn(const std::vector<SceneReference>& scenes, int turn) {
  // The max keeps an empty list from causing a division by zero; at() then throws
  // std::out_of_range instead.
  return scenes.at(turn % std::max<std::size_t>(scenes.size(), 1));
}

void SceneLoaderSO::Restart(const SceneReference& gameScene) const {
  // Goes first because the scenes after it are added to what is loaded.
  Scenes::Load(uiScene);
  Scenes::LoadAdditive(gameScene);
  if (!debugScene.Empty()) Scenes::LoadAdditive(debugScene);
}

bool SceneLoaderSO::SceneVariant() { return GameManager::Instance()->sceneVariation; }
int SceneLoaderSO::FinalVariant() { return GameManager::Instance()->finalVariant; }
bool SceneLoaderSO::NewTutor() { return PyxKit::gameConfig().new_tutorial != 0; }
bool SceneLoaderSO::HasEventScene() { return PyxKit::gameConfig().has_event_scene != 0; }

// An assigned debug scene moves the choice of event from the remote configuration to the local
// preferences.
int SceneLoaderSO::EventId() const {
  return debugScene.Empty() ? PyxKit::gameConfig().active_event : Prefs::GetInt(kEventDebugKey);
}

// The first entry with the current event's id wins. Null means that none matches, and ChooseScene
// then keeps its rotation without an event. The pointer leads into eventSceneType, so it must not
// be kept across changes to that list.
const SceneReference* SceneLoaderSO::GetEventScene() const {
  for (const EventSceneType& entry : eventSceneType) {
    if (static_cast<int>(entry.EventType) == EventId()) return &entry.Scene;
  }
  Log::Error("There is no event scene!");
  return nullptr;
}

}  // namespace rimshot
