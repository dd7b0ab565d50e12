#pragma once

namespace rimshot {

class TypeRegistry;

/// The cameras, schemes, effects and scenery of a match.
void RegisterCourtTypes(TypeRegistry& types);

}  // namespace rimshot
