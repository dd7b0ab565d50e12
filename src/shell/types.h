/*
 * Declares the shell's registration call, with the registry forward-declared because a reference
 * needs no definition.
 */
#pragma once

namespace rimshot {

class TypeRegistry;

void RegisterShellTypes(TypeRegistry& types);

}  // namespace rimshot
