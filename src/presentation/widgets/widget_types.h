/*
 * Declares the one call that adds the widget types to a registry.
 */
#pragma once

namespace rimshot {

class TypeRegistry;

void RegisterWidgetTypes(TypeRegistry& types);

}  // namespace rimshot
