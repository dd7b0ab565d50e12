#include "app/types.h"

namespace rimshot {

void RegisterGameTypes(TypeRegistry&) {}

}  // namespace rimshot
