#include "shell/types.h"

#include "engine/core/type.h"
#include "shell/haptics.h"
#include "shell/localization/localize_manager.h"
#include "shell/persistence/singleton_playerprefs.h"

namespace rimshot {

void RegisterShellTypes(TypeRegistry& types) {
  types.Add<LocalizeManager, SingletonPlayerprefs, SingletonHaptic, HapticEvent>();
}

}  // namespace rimshot
