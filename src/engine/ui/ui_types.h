#pragma once

namespace rimshot {

class TypeRegistry;

/// Those of the UI, and the 3D label.
void RegisterUiTypes(TypeRegistry& registry);

}  // namespace rimshot
