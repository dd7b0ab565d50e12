#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/asset.h"
#include "engine/core/color.h"
#include "engine/render/painter.h"

namespace rimshot {

/// How a surface is drawn: a shader of assets/shaders and the values of its properties, whose names begin
/// with '_'. A property that is not set comes from the material that this one is `like`, or else is white, 0
/// or none. A mesh is outlined when `_OutlineWidth` is above 0. Sprites and trails take `_Color` and `blend`
/// only.
class Material : public Asset {
 public:
  template <class Value>
  using Properties = std::map<std::string, Value, std::less<>>;

  static void Describe(Type<Material>& type);

  Color GetColor(std::string_view property) const;
  float GetFloat(std::string_view property) const;
  int GetInt(std::string_view property) const;
  Sprite* GetTexture(std::string_view property) const;
  void SetColor(std::string_view property, Color value);
  void SetFloat(std::string_view property, float value);
  void SetInt(std::string_view property, int value);
  void SetTexture(std::string_view property, Sprite* value);

  /// Takes all but the shader.
  void CopyPropertiesFrom(const Material& other);

  /// Differs whenever a property has changed.
  unsigned Version() const { return version_ + (like_ ? like_->Version() : 0); }

  std::string shader = "toon";
  Blend blend = Blend::Opaque;
  /// Without it, a surface neither hides nor is hidden: its `order` alone decides. That is cheaper to draw.
  bool depth = true;

 private:
  template <class Value>
  Value Get(Properties<Value> Material::*table, std::string_view property, Value fallback) const;
  template <class Value>
  void Set(Properties<Value>& table, std::string_view property, Value value);

  Ref<Material> like_;
  Properties<Color> colors_;
  Properties<float> floats_;
  Properties<int> ints_;
  Properties<Ref<Sprite>> textures_;
  unsigned version_ = 0;
};

}  // namespace rimshot
