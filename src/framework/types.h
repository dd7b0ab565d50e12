/*
 * Declares the one call that fills a registry with framework types.
 */
#pragma once

namespace rimshot {

class TypeRegistry;

void RegisterFrameworkTypes(TypeRegistry& types);

}  // namespace rimshot
