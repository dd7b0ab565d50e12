#pragma once

namespace rimshot {

class TypeRegistry;

/// Makes every component and asset type above the engine known to the loader.
void RegisterGameTypes(TypeRegistry& types);

}  // namespace rimshot
