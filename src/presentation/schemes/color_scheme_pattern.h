#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/curve.h"

namespace rimshot {

class ColorVariable;
class FloatVariable;
class Material;
class Sprite;

/// Lists what colour schemes may change on its object, for their patterns to address by index.
class RefConnector : public Component {
 public:
  static void Describe(Type<RefConnector>& type);

  std::vector<Ref<GameObject>> sceneObjs;
  std::vector<Ref<Material>> materials;
};

/// What a colour scheme themes: a kind of target, and the properties of one such target.
class ColorSchemePattern : public Asset {
 public:
  enum class TargetType { Object_RefConnector, Material, ColorVariable, FloatVariable, RenderSettings };
  enum class ElementType { MaterialData, ComponentData, MaterialChange };
  enum class MaterialDataType { ColorData, FloatData, IntegerData, TextureData, MaterialData };
  enum class MBDataType { PS_StartColor, TR_ColorGradient };
  enum class MaterialChangeType { ChangeMaterial, ChangeSprite };
  enum class RenderSettingsType {
    SkyColor,
    EquatorColor,
    GroundColor,
    FogColor,
    FogDensity,
    FogStart,
    FogEnd
  };
  enum class DataKind { None = -1, Color, Float, Int, Texture, Material, Sprite, Gradient };

  /// A texture is a sprite too.
  using Value = std::variant<std::monostate, Color, float, int, Ref<Sprite>, Ref<Material>, Gradient>;

  /// Only the one that goes with the target type need be set.
  struct Target {
    Ref<RefConnector> connector;
    Ref<Material> mat;
    Ref<ColorVariable> colVar;
    Ref<FloatVariable> floatVar;
  };

  class PatternElement {
   public:
    static void Describe(Type<PatternElement>& type);

    DataKind GetDataType() const;

    /// Writes one value into the game.
    void SetData(const Target& target, const Value& data) const;
    /// Reads what `SetData` writes.
    Value GetData(const Target& target) const;

    std::string propertyName;  // a label for the reader
    int applyToElement = 0;    // an index into the connector's materials, or else its objects
    ElementType elementType = ElementType::MaterialData;
    MaterialDataType materialDataType = MaterialDataType::ColorData;
    MBDataType particleSystemDataType = MBDataType::PS_StartColor;
    MaterialChangeType materialChangeType = MaterialChangeType::ChangeMaterial;
    RenderSettingsType renderSettingsType = RenderSettingsType::SkyColor;
    std::string shaderPropertyName;
    Ref<ColorSchemePattern> owner;

   private:
    void SetMaterialData(Material& mat, const Value& data) const;
    void SetDataToRenderSettings(const Value& data) const;
    void SetDataToObj(const RefConnector& connector, const Value& data) const;
    void SetComponentData(const GameObject& object, const Value& data) const;
    void SetMaterialChange(const GameObject& object, const Value& data) const;
    Value GetMaterialData(Material& mat) const;
    Value GetDataFromObj(const RefConnector& connector) const;
  };

  static void Describe(Type<ColorSchemePattern>& type);

  void OnLoad() override;

  TargetType targetType = TargetType::Object_RefConnector;
  std::vector<PatternElement> elements;  // in the order in which they take a scheme's values
};

}  // namespace rimshot
