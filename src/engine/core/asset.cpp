/*
 * Clones assets through their registered type description, and hands lookups by name to the global
 * `Library`, which serves both assets and prefabs.
 */
#include "engine/core/asset.h"

#include <fmt/core.h>

#include "engine/core/global.h"
#include "engine/core/library.h"
#include "engine/core/type_info.h"
#include "engine/core/type_name.h"

namespace rimshot {

std::unique_ptr<Asset> Asset::Clone(std::string cloneName) const {
  // Looked up by the dynamic type, so cloning through an `Asset&` still gives the derived class.
  const TypeInfo& type = Global<TypeRegistry>().Of(typeid(*this));
  std::unique_ptr<Asset> clone = type.Create<Asset>();
  type.Copy(Address(*clone), Address(*this));
  clone->name = std::move(cloneName);
  // Comes last, so that an override sees the copied fields and the new name.
  clone->OnLoad();
  return clone;
}

Asset* FindAsset(std::string_view name, const Wanted& wanted) {
  return Global<Library>().FindAsset(name, wanted);
}

void ThrowMissingAsset(std::string_view name, const std::type_info& type) {
  throw DataError(fmt::format("there is no {} called '{}'", TypeName(type), name));
}

const GameObject& GetPrefab(std::string_view name) {
  return Global<Library>().Tree(Library::Shelf::Prefabs, name);
}

}  // namespace rimshot
