/*
 * Stores shader properties by name in one table per type. A lookup tries the material's own table,
 * then the material it is like, and so on along that chain, and ends with a fallback: white, 0 or
 * no sprite. Setters write only to the own table, so what others share through `like_` is left
 * alone.
 */
#include "engine/render/material.h"

#include "engine/core/type.h"
#include "engine/render/sprite.h"

namespace rimshot {

void Material::Describe(Type<Material>& type) {
  type.Field("shader", &Material::shader);
  type.Field("blend", &Material::blend);
  type.Field("depth", &Material::depth);
  type.Field("like", &Material::like_);
  type.Field("colors", &Material::colors_);
  type.Field("floats", &Material::floats_);
  type.Field("ints", &Material::ints_);
  type.Field("textures", &Material::textures_);
}

template <class Value>
Value Material::Get(Properties<Value> Material::*table, std::string_view property, Value fallback) const {
  const auto found = (this->*table).find(property);
  if (found != (this->*table).end()) return found->second;
  // The chain must not lead back to this material, or the lookup would not end.
  return like_ ? like_->Get(table, property, fallback) : fallback;
}

template <class Value>
void Material::Set(Properties<Value>& table, std::string_view property, Value value) {
  const auto found = table.find(property);
  if (found == table.end()) {
    // A first value of its own raises the version even if it equals the inherited one; setting the
    // same value again does not.
    table.emplace(property, value);
  } else if (found->second == value) {
    return;
  } else {
    found->second = value;
  }
  ++version_;
}

Color Material::GetColor(std::string_view property) const {
  return Get(&Material::colors_, property, kWhite);
}
float Material::GetFloat(std::string_view property) const { return Get(&Material::floats_, property, 0.f); }
int Material::GetInt(std::string_view property) const { return Get(&Material::ints_, property, 0); }
Sprite* Material::GetTexture(std::string_view property) const {
  return Get(&Material::textures_, property, Ref<Sprite>());
}

void Material::SetColor(std::string_view property, Color value) { Set(colors_, property, value); }
void Material::SetFloat(std::string_view property, float value) { Set(floats_, property, value); }
void Material::SetInt(std::string_view property, int value) { Set(ints_, property, value); }
void Material::SetTexture(std::string_view property, Sprite* value) {
  Set(textures_, property, Ref<Sprite>(value));
}

// The tables are replaced, not merged, so properties that `other` lacks are dropped here. The
// shader stays as it was.
void Material::CopyPropertiesFrom(const Material& other) {
  version_ = Version() + 1;
  blend = other.blend;
  depth = other.depth;
  // If `other` is like this material, taking over its link would make this one like itself, so the
  // present link is kept.
  if (other.like_ != this) like_ = other.like_;
  colors_ = other.colors_;
  floats_ = other.floats_;
  ints_ = other.ints_;
  textures_ = other.textures_;
}

}  // namespace rimshot
