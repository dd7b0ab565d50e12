/*
 * Walks objects through their type descriptions and logs the required fields that are empty.
 * Validation feeds one Inspector with the live stage, then the built scenes, prefabs and data, and
 * returns its count. Check stores the subject and the place before it starts a visit, because
 * OnField is told only about the field and needs both for its message.
 */
#include "debug/validation/scene_validator.h"

#include <fmt/core.h>

#include "engine/core/global.h"
#include "engine/core/library.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/type.h"

namespace rimshot {
namespace {

constexpr char kInAssets[] = "assets";

class Inspector : public FieldVisitor {
 public:
  void CheckTree(const GameObject& root, const std::string& place) {
    for (Component* component : root.GetAllInChildren<Component>(Search::All)) {
      Check(*component, component->name(), component->type(), place);
    }
  }

  void CheckAsset(Asset& asset) {
    // typeid of a reference gives the dynamic type, so the fields of the derived asset are
    // visited, not just those of Asset.
    Check(asset, asset.name, Global<TypeRegistry>().Of(typeid(asset)), kInAssets);
  }

  int faults = 0;

 private:
  void Check(Object& object, const std::string& name, const TypeInfo& type, const std::string& place) {
    subject_ = name + "." + type.name();
    place_ = place;
    type.Visit(Address(object), *this);
  }

  void OnField(const FieldInfo& field, bool empty) override {
    if (!field.required || !empty) return;
    Log::Error(fmt::format("NULL FOR REQUIRED! {}.{} at {}", subject_, field.name, place_));
    ++faults;
  }

  std::string subject_, place_;
};

}  // namespace

void SceneValidator::Describe(Type<SceneValidator>& type) {
  type.Action("Validation",
              [](SceneValidator&) { Log::Info(fmt::format("{} required fields are empty", Validation())); });
}

int SceneValidator::Validation() {
  const Library& library = Global<Library>();
  Inspector inspector;
  for (const auto& root : Stage().Children()) {
    // A root that names no scene is reported under the active one.
    inspector.CheckTree(*root, "scene:" + (root->scene.empty() ? Scenes::Active() : root->scene));
  }
  for (const GameObject* scene : library.Built(Library::Shelf::Scenes)) {
    // The objects of a loaded scene were checked on the stage above, and would be counted twice
    // here.
    if (std::ranges::count(Scenes::Loaded(), scene->name) == 0)
      inspector.CheckTree(*scene, "scene:" + scene->name);
  }
  for (const GameObject* prefab : library.Built(Library::Shelf::Prefabs))
    inspector.CheckTree(*prefab, kInAssets);
  for (Object* data : library.BuiltData()) {
    auto* prefab = dynamic_cast<GameObject*>(data);
    // Whatever is not a game object is cast to Asset without a test, so BuiltData must hold
    // nothing else.
    prefab ? inspector.CheckTree(*prefab, kInAssets) : inspector.CheckAsset(static_cast<Asset&>(*data));
  }
  return inspector.faults;
}

}  // namespace rimshot
