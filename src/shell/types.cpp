#include "shell/types.h"

#include "engine/core/type.h"
#include "shell/persistence/singleton_playerprefs.h"

namespace rimshot {

void RegisterShellTypes(TypeRegistry& types) { types.Add<SingletonPlayerprefs>(); }

}  // namespace rimshot
