/*
 * Hands the shell's types to the registry it is given, in three groups. Each type is a template
 * argument of Add, so the headers that define them are included here and callers need just
 * types.h.
 */
#include "shell/types.h"

#include "engine/core/type.h"
#include "shell/boot/game_start.h"
#include "shell/boot/scene_loader_so.h"
#include "shell/boot/version_checker.h"
#include "shell/haptics.h"
#include "shell/localization/localize_manager.h"
#include "shell/persistence/singleton_playerprefs.h"
#include "shell/publisher/remote_config_initter.h"
#include "shell/variants/level_variant.h"

namespace rimshot {

void RegisterShellTypes(TypeRegistry& types) {
  types.Add<LevelVariant, LevelVariantSwitcher>();
  types.Add<LocalizeManager, SingletonPlayerprefs, SingletonHaptic, HapticEvent>();
  types.Add<GameStart, SceneLoaderSO, VersionChecker, RemoteConfigInitter>();
}

}  // namespace rimshot
