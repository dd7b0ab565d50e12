/*
 * Names the data fields of renderers and material overrides, and looks for a colour in an override
 * before the material.
 */
#include "engine/render/renderer.h"

#include "engine/core/type.h"

namespace rimshot {

void Renderer::Describe(Type<Renderer>& type) { type.Field("order", &Renderer::order); }

void MaterialOverride::Describe(Type<MaterialOverride>& type) {
  type.Field("colors", &MaterialOverride::colors);
}

Color MaterialOverride::Apply(const MaterialOverride* override, const Material& material,
                              std::string_view property) {
  if (override) {
    // A property the override does not list falls through to the material.
    if (const auto found = override->colors.find(property); found != override->colors.end())
      return found->second;
  }
  return material.GetColor(property);
}

}  // namespace rimshot
