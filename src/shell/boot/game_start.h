#pragma once

#include "engine/core/component.h"

namespace rimshot {

class CustomizeSettings;
class Image;
class SceneLoaderSO;
class VersionChecker;

/// The splash: waits for the publisher SDK, migrates what is stored, and starts the first round.
class GameStart : public Behaviour {
 public:
  static void Describe(Type<GameStart>& type);

  Ref<Image> progressBar, splashScreenLogo;
  Ref<SceneLoaderSO> sceneLoader;
  Ref<VersionChecker> versionChecker;
  Ref<CustomizeSettings> skins;

 private:
  void Awake() override { StartRoutine(Boot()); }
  Routine Boot();
  void DrawFirstIcons() const;
};

}  // namespace rimshot
