#include "debug/types.h"

#include "debug/drawing/ddraw.h"
#include "engine/core/type.h"

namespace rimshot {

void RegisterDebugTypes(TypeRegistry& types) { types.Add<DDraw>(); }

}  // namespace rimshot
