#include "app/game.h"

#include "app/types.h"
#include "engine/core/scenes.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/render/debug_lines.h"

namespace rimshot {

Game::Game(const Options& options, const Setup& setup) : Engine(setup), options_(options) {
  RegisterGameTypes(types());
  if (!options.language.empty()) Device::OverrideLanguage(options.language);
  Input::SetLetterKeysEnabled(options.debug);
  DebugLines::SetEnabled(options.debug);
}

void Game::Launch() {
  Scenes::Load(std::string(kBootScene));
  Scenes::LoadNow();
}

}  // namespace rimshot
