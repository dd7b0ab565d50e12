#pragma once

#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/component.h"

namespace rimshot {

/// The message in the player's language, also where no `LocalizeManager` is loaded, as in the boot scene.
std::string Localized(std::string_view key);

/// Gives the `Text` of its object the message `key`, when it first shows. Without a key it does nothing.
class LocalizedText : public Behaviour {
 public:
  static void Describe(Type<LocalizedText>& type);

  std::string key;

 private:
  void Awake() override;
};

/// Turns its object about z for as long as it shows.
class Spinner : public Behaviour {
 public:
  static void Describe(Type<Spinner>& type);

  float degreesPerSecond = 0;  // anticlockwise

 private:
  void Update() override;
};

/// Hides its objects, and lets them pop in one after another at `DoStart`.
class QueueScaler : public Behaviour {
 public:
  static void Describe(Type<QueueScaler>& type);

  void DoStart();
  void ActiveOff();
  void DoAnimGO(Transform& transformGO);

  std::vector<Ref<GameObject>> StackGO;
  float timeBetweenObjects = 0.2f;  // seconds, before the first too
  float timerAnimObjs = 0.5f;       // seconds that one pop takes
  float fromSlace = 0.5f;           // as a share of the object's own scale
  float toScale = 1;
  rimshot::Ease Ease = rimshot::Ease::OutBack;
  float curve = 0;  // both amplitude and period of an elastic ease

 private:
  void Start() override { ActiveOff(); }
  Routine PopInTurn();
};

}  // namespace rimshot
