/*
 * Sets the engine up for the game in two stages. The constructor registers the game's types and
 * applies the language and debug switches, and Launch then starts the services and loads the boot
 * scene.
 */
#include "app/game.h"

#include "app/types.h"
#include "engine/core/scenes.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/render/debug_lines.h"
#include "engine/render/text/fonts.h"
#include "partners/partners.h"
#include "publisher_sdk/config/publisher_settings.h"
#include "publisher_sdk/startup/pyx_kit_app.h"
#include "shell/boot/scene_loader_so.h"

namespace rimshot {

Game::Game(const Options& options, const Setup& setup) : Engine(setup), options_(options) {
  RegisterGameTypes(types());
  if (!options.language.empty()) Device::OverrideLanguage(options.language);
  // Read back from the device, so that an override made just above reaches the fonts too.
  Global<Fonts>().SetLanguage(Device::Language());
  Input::SetLetterKeysEnabled(options.debug);
  DebugLines::SetEnabled(options.debug);
}

void Game::Launch() {
  // The hosts are replaced before the partners and the kit start, so that their start already sees
  // the override.
  if (!options_.publisher.empty()) Global<PublisherSettings>().SetAllHosts(options_.publisher);
  ProvidePartners();
  PyxKitApp::init();
  if (options_.debug) GetAsset<SceneLoaderSO>("scene_loader").debugScene = {"debug"};
  Scenes::Load(std::string(kBootScene));
  Scenes::LoadNow();
}

}  // namespace rimshot
