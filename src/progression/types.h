/*
 * Declares the call that registers the progression types.
 */
#pragma once

namespace rimshot {

class TypeRegistry;

void RegisterProgressionTypes(TypeRegistry& types);

}  // namespace rimshot
