/*
 * Declares the one call that enters the screens' component classes in a registry.
 */
#pragma once

namespace rimshot {

class TypeRegistry;

void RegisterScreenTypes(TypeRegistry& types);

}  // namespace rimshot
