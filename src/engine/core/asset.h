#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/object.h"

namespace rimshot {

class GameObject;
template <class T>
class Type;

/// Named data that components share. Those written in assets/data are made on first need and last for the
/// whole run; one made in code belongs to whoever made it.
///
/// A type whose instances are files of their own (a picture, say) declares
/// `static std::unique_ptr<T> LoadFile(std::string_view name)`, giving none when there is no such file.
class Asset : public Object {
 public:
  /// Once its fields are filled.
  virtual void OnLoad() {}

  /// A new asset with the same described fields.
  std::unique_ptr<Asset> Clone(std::string cloneName) const;

  std::string name;
};

/// A class that a reference asks for, without the template.
struct Wanted {
  template <class T>
  static Wanted Of() {
    Wanted wanted{typeid(T), [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; }};
    if constexpr (requires { T::LoadFile(std::string_view()); }) {
      wanted.loadFile = [](std::string_view name) -> std::unique_ptr<Asset> { return T::LoadFile(name); };
    }
    return wanted;
  }

  const std::type_info& type;
  bool (*accepts)(const Object& object);
  std::unique_ptr<Asset> (*loadFile)(std::string_view name) = nullptr;
};

Asset* FindAsset(std::string_view name, const Wanted& wanted);
[[noreturn]] void ThrowMissingAsset(std::string_view name, const std::type_info& type);

/// None when there is no `T` of that name.
template <class T>
T* FindAsset(std::string_view name) {
  return static_cast<T*>(FindAsset(name, Wanted::Of<T>()));
}

template <class T>
T& GetAsset(std::string_view name) {
  T* asset = FindAsset<T>(name);
  if (!asset) ThrowMissingAsset(name, typeid(T));
  return *asset;
}

/// The root of assets/prefabs/**/NAME.yaml, for `Instantiate`.
const GameObject& GetPrefab(std::string_view name);

}  // namespace rimshot
