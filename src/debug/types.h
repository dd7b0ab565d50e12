/*
 * Declares the one call that registers the debug types.
 */
#pragma once

namespace rimshot {

class TypeRegistry;

void RegisterDebugTypes(TypeRegistry& types);

}  // namespace rimshot
