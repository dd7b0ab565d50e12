/*
 * Works out what kind of value each pattern element takes, and writes or reads that value on the
 * element's target. The pattern's target type chooses the branch first; for a connector, the
 * element type then chooses between a listed material, a component's field and the material or
 * sprite of an object's renderers. `GetDataType`, `SetData` and `GetData` have to agree on these
 * choices, because the scheme files each value by its kind and `std::get` throws when a value
 * holds another type. All three reach the target type through `owner`, which is set on load.
 */
#include "presentation/schemes/color_scheme_pattern.h"

#include "engine/core/type.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/image.h"
#include "framework/logging/dlog.h"
#include "framework/variables/variable.h"

namespace rimshot {
namespace {

using Pattern = ColorSchemePattern;
using Element = Pattern::PatternElement;
using Kind = Pattern::DataKind;
using Value = Pattern::Value;

// The entries follow the order of `RenderSettingsType`, which is cast to the index: `FogDensity`
// is 4 and picks the fifth entry. The pointer type in the variant tells whether the setting is a
// colour or a number.
std::variant<Color*, float*> Setting(Pattern::RenderSettingsType type) {
  RenderSettings& all = Global<RenderSettings>();
  const std::variant<Color*, float*> byType[] = {
      &all.ambientSkyColor, &all.ambientEquatorColor, &all.ambientGroundColor, &all.fogColor,
      &all.fogDensity,      &all.fogStartDistance,    &all.fogEndDistance};
  return byType[static_cast<int>(type)];
}

/// The fields of those of the components that the object has, in the order given.
template <class Field, class... Owners>
std::vector<Field*> FieldsOn(const GameObject& object, Field Owners::*... fields) {
  std::vector<Field*> found;
  ((object.Get<Owners>() ? found.push_back(&(object.Get<Owners>()->*fields)) : void()), ...);
  return found;
}

std::vector<Ref<Material>*> MaterialsOn(const GameObject& object) {
  return FieldsOn(object, &SpriteRenderer::material, &MeshRenderer::material, &TrailRenderer::material);
}

std::vector<Ref<Sprite>*> SpritesOn(const GameObject& object) {
  return FieldsOn(object, &SpriteRenderer::sprite, &Image::sprite);
}

template <class Field>
Value First(const std::vector<Field*>& fields) {
  // An object with none of the components reads as a default value instead of failing. With
  // several, the first in the order listed wins.
  return fields.empty() ? Field() : *fields.front();
}

}  // namespace

void RefConnector::Describe(Type<RefConnector>& type) {
  type.Field("sceneObjs", &RefConnector::sceneObjs);
  type.Field("materials", &RefConnector::materials);
}

void Pattern::Describe(Type<Pattern>& type) {
  type.Field("targetType", &Pattern::targetType);
  type.Field("elements", &Pattern::elements);
}

void Pattern::OnLoad() {
  // `owner` is not a described field, so it is filled in here. An element cannot tell its kind of
  // value before this has run.
  for (Element& element : elements) element.owner = this;
}

void Element::Describe(Type<Element>& type) {
  type.Field("propertyName", &Element::propertyName);
  type.Field("applyToElement", &Element::applyToElement);
  type.Field("elementType", &Element::elementType);
  type.Field("materialDataType", &Element::materialDataType);
  type.Field("particleSystemDataType", &Element::particleSystemDataType);
  type.Field("materialChangeType", &Element::materialChangeType);
  type.Field("renderSettingsType", &Element::renderSettingsType);
  type.Field("shaderPropertyName", &Element::shaderPropertyName);
}

// Connector targets leave the first switch and are decided by the element type; the other targets
// return from it. The colour settings come first in their enum, so the comparison with `FogColor`
// splits them from the numbers: `GroundColor` is a Color, `FogStart` a Float.
Kind Element::GetDataType() const {
  switch (owner->targetType) {
    case TargetType::ColorVariable: return Kind::Color;
    case TargetType::FloatVariable: return Kind::Float;
    case TargetType::RenderSettings:
      return renderSettingsType <= RenderSettingsType::FogColor ? Kind::Color : Kind::Float;
    // The cast relies on `MaterialDataType` and the first five kinds, from Color to Material,
    // having the same numbers: `TextureData` and `Texture` are both 3.
    case TargetType::Material: return static_cast<Kind>(materialDataType);
    case TargetType::Object_RefConnector: break;
  }
  switch (elementType) {
    case ElementType::MaterialChange:
      return materialChangeType == MaterialChangeType::ChangeMaterial ? Kind::Material : Kind::Sprite;
    case ElementType::ComponentData:
      return particleSystemDataType == MBDataType::PS_StartColor ? Kind::Color : Kind::Gradient;
    case ElementType::MaterialData: break;
  }
  // A whole material in a connector's list has no value of its own in the scheme, hence `None`.
  return materialDataType == MaterialDataType::MaterialData ? Kind::None
                                                            : static_cast<Kind>(materialDataType);
}

void Element::SetData(const Target& target, const Value& data) const {
  switch (owner->targetType) {
    case TargetType::Material:
      // The target stays the same material object and takes over the source's shader and
      // properties, so whatever refers to it keeps its reference and shows the new look.
      if (const auto* source = std::get_if<Ref<Material>>(&data)) {
        target.mat->shader = (*source)->shader;
        target.mat->CopyPropertiesFrom(**source);
      } else {
        SetMaterialData(*target.mat, data);
      }
      break;
    case TargetType::ColorVariable: target.colVar->SetValue(std::get<Color>(data)); break;
    case TargetType::FloatVariable: target.floatVar->SetValue(std::get<float>(data)); break;
    case TargetType::RenderSettings: SetDataToRenderSettings(data); break;
    case TargetType::Object_RefConnector: SetDataToObj(*target.connector, data); break;
  }
}

// The value must hold the type that `materialDataType` names, or `std::get` throws. `MaterialData`
// writes nothing, which suits the empty value that a `None` element gets.
void Element::SetMaterialData(Material& mat, const Value& data) const {
  switch (materialDataType) {
    case MaterialDataType::ColorData: mat.SetColor(shaderPropertyName, std::get<Color>(data)); break;
    case MaterialDataType::FloatData: mat.SetFloat(shaderPropertyName, std::get<float>(data)); break;
    case MaterialDataType::IntegerData: mat.SetInt(shaderPropertyName, std::get<int>(data)); break;
    case MaterialDataType::TextureData:
      mat.SetTexture(shaderPropertyName, std::get<Ref<Sprite>>(data));
      break;
    case MaterialDataType::MaterialData: break;
  }
}

void Element::SetDataToRenderSettings(const Value& data) const {
  // The type of the setting's pointer selects what is taken from the value, so colours and numbers
  // share this one line.
  std::visit([&]<class T>(T* setting) { *setting = std::get<T>(data); }, Setting(renderSettingsType));
}

// `applyToElement` counts in a different list by element type: materials for `MaterialData`,
// objects for the other two. `at` throws when the connector has no such entry.
void Element::SetDataToObj(const RefConnector& connector, const Value& data) const {
  switch (elementType) {
    case ElementType::MaterialData: SetMaterialData(*connector.materials.at(applyToElement), data); break;
    case ElementType::ComponentData: SetComponentData(*connector.sceneObjs.at(applyToElement), data); break;
    case ElementType::MaterialChange: SetMaterialChange(*connector.sceneObjs.at(applyToElement), data); break;
  }
}

void Element::SetComponentData(const GameObject& object, const Value& data) const {
  if (particleSystemDataType == MBDataType::TR_ColorGradient) {
    Ref(object.Get<TrailRenderer>())->colorGradient = std::get<Gradient>(data);
  } else if (auto* particles = object.Get<ParticleSystem>()) {
    particles->startColor = std::get<Color>(data);
  } else {
    // A missing particle system is logged and nothing is written, so the scheme's remaining values
    // are still applied.
    DLog::Error("There is no particle system at " + object.name);
  }
}

// Swaps the reference in every matching component on the object, and leaves the materials
// themselves unchanged. An object with both a mesh renderer and a trail renderer gets the new
// material on both, whereas reading takes it from the mesh renderer alone.
void Element::SetMaterialChange(const GameObject& object, const Value& data) const {
  if (materialChangeType == MaterialChangeType::ChangeMaterial) {
    for (Ref<Material>* material : MaterialsOn(object)) *material = std::get<Ref<Material>>(data);
  } else {
    for (Ref<Sprite>* sprite : SpritesOn(object)) *sprite = std::get<Ref<Sprite>>(data);
  }
}

Value Element::GetData(const Target& target) const {
  switch (owner->targetType) {
    case TargetType::Material: return GetMaterialData(*target.mat);
    case TargetType::ColorVariable: return target.colVar->Value();
    case TargetType::FloatVariable: return target.floatVar->Value();
    case TargetType::RenderSettings:
      // `std::visit` needs one return type for both pointer types, so the setting is wrapped in a
      // `Value` here.
      return std::visit([](auto* setting) { return Value(*setting); }, Setting(renderSettingsType));
    case TargetType::Object_RefConnector: break;
  }
  return GetDataFromObj(*target.connector);
}

Value Element::GetMaterialData(Material& mat) const {
  switch (materialDataType) {
    case MaterialDataType::ColorData: return mat.GetColor(shaderPropertyName);
    case MaterialDataType::FloatData: return mat.GetFloat(shaderPropertyName);
    case MaterialDataType::IntegerData: return mat.GetInt(shaderPropertyName);
    case MaterialDataType::TextureData: return Ref(mat.GetTexture(shaderPropertyName));
    case MaterialDataType::MaterialData: break;
  }
  // Hands back a reference to the material itself, not a copy of its properties.
  return Ref(&mat);
}

Value Element::GetDataFromObj(const RefConnector& connector) const {
  // Comes before the objects are touched, because the index belongs to the materials in this case.
  if (elementType == ElementType::MaterialData)
    return GetMaterialData(*connector.materials.at(applyToElement));
  const GameObject& object = *connector.sceneObjs.at(applyToElement);
  switch (GetDataType()) {
    case Kind::Color: return First(FieldsOn(object, &ParticleSystem::startColor));
    case Kind::Gradient: return First(FieldsOn(object, &TrailRenderer::colorGradient));
    case Kind::Material: return First(MaterialsOn(object));
    // Sprite is the one kind left here: the material elements, which alone could give the others,
    // have returned above.
    default: return First(SpritesOn(object));
  }
}

}  // namespace rimshot
