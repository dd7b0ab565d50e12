#include "shell/boot/game_start.h"

#include "engine/animation/tweens.h"
#include "engine/core/type.h"
#include "engine/ui/image.h"
#include "publisher_sdk/pyx_kit.h"
#include "shell/boot/scene_loader_so.h"
#include "shell/boot/version_checker.h"

namespace rimshot {

void GameStart::Describe(Type<GameStart>& type) {
  type.Field("progressBar", &GameStart::progressBar, Required);
  type.Field("splashScreenLogo", &GameStart::splashScreenLogo, Required);
  type.Field("sceneLoader", &GameStart::sceneLoader, Required);
  type.Field("versionChecker", &GameStart::versionChecker, Required);
}

Routine GameStart::Boot() {
  co_await Until(PyxKit::isInitialized);
  versionChecker->Load();
  co_await Seconds{2};
  TweenAlpha(*splashScreenLogo, 0, 1);
  co_await Seconds{1.1f};
  progressBar->fillAmount = 0.6f;
  sceneLoader->GameStart();
}

}  // namespace rimshot
