#include "shell/boot/game_start.h"

#include "engine/animation/tweens.h"
#include "engine/core/global.h"
#include "engine/core/type.h"
#include "engine/platform/window/window.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "progression/skins/customize_settings.h"
#include "publisher_sdk/pyx_kit.h"
#include "shell/boot/scene_loader_so.h"
#include "shell/boot/version_checker.h"

namespace rimshot {

void GameStart::Describe(Type<GameStart>& type) {
  type.Field("progressBar", &GameStart::progressBar, Required);
  type.Field("splashScreenLogo", &GameStart::splashScreenLogo, Required);
  type.Field("sceneLoader", &GameStart::sceneLoader, Required);
  type.Field("versionChecker", &GameStart::versionChecker, Required);
  type.Field("skins", &GameStart::skins, Required);
}

Routine GameStart::Boot() {
  co_await Until(PyxKit::isInitialized);
  versionChecker->Load();
  if (Globals::Find<Window>()) {  // nothing is drawn without a window
    co_await NextFrame{};         // the splash is on screen first
    DrawFirstIcons();
  }
  co_await Seconds{2};
  TweenAlpha(*splashScreenLogo, 0, 1);
  co_await Seconds{1.1f};
  progressBar->fillAmount = 0.6f;
  sceneLoader->GameStart();
}

// The first picture of a model takes a frame's time on a software rasteriser, which would otherwise fall in
// the first frame of the screen that shows it.
void GameStart::DrawFirstIcons() const {
  for (const CustomizeSkins& mark : skins->customizeSkins) {
    if (mark.types.empty() || mark.types.front().skins.empty()) continue;
    if (const Sprite* icon = mark.types.front().skins.front().spr) icon->GetTexture(0);
  }
}

}  // namespace rimshot
