/*
 * Declares the one function that registers the match classes.
 */
#pragma once

namespace rimshot {

class TypeRegistry;

void RegisterMatchTypes(TypeRegistry& types);

}  // namespace rimshot
