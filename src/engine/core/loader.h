#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/node.h"

namespace rimshot {

class Component;
class Library;
class TypeInfo;

/// Builds one scene, prefab or asset from its description. It is strict: whatever it does not know is a
/// `DataError` that names file and line. docs/data.md describes the format.
class Loader {
 public:
  explicit Loader(Library& library) : library_(library) {}

  std::unique_ptr<GameObject> BuildScene(const Node& roots);
  std::unique_ptr<GameObject> BuildPrefab(std::string_view name);
  std::unique_ptr<Asset> MakeAsset(std::string_view typeName, const Node& place);
  void FillAsset(Asset& asset, const Node& fields);

  // For the `Load` of a field's type.

  void Read(const Node& node, bool& value) { value = node.Bool(); }
  void Read(const Node& node, int& value) { value = node.Int(); }
  /// A mask: -1 is every bit.
  void Read(const Node& node, unsigned& value) { value = static_cast<unsigned>(node.Int()); }
  void Read(const Node& node, float& value) { value = node.Float(); }
  void Read(const Node& node, std::string& value) { value = node.Text(); }
  /// One number stands for all components. A `Vec3` of two keeps the z that it had.
  void Read(const Node& node, Vec2& value);
  void Read(const Node& node, Vec3& value);
  void Read(const Node& node, Vec4& value);
  /// Euler degrees, or one number for a turn about z.
  void Read(const Node& node, Quat& value);
  void Read(const Node& node, Color& value) { value = ReadColor(node); }
  Color ReadColor(const Node& node);

  /// The asset, object or component that `node` names or spells out.
  template <class T>
  T* Resolve(const Node& node) {
    const Wanted wanted = Wanted::Of<T>();
    if constexpr (std::derived_from<T, Asset>) {
      return static_cast<T*>(ResolveAsset(node, wanted));
    } else {
      return static_cast<T*>(ResolveInTree(node, wanted));
    }
  }

  /// The component of a named type on the object at `path`; without a path, the nearest one.
  Component& ResolveByTypeName(std::string_view typeName, std::string_view path, const Node& place);

  /// The object whose component is being filled, with the whole tree around it made. None within an asset.
  GameObject* scope() const { return scope_; }
  Library& library() const { return library_; }

 private:
  struct Unfilled {
    Component* component;
    Node fields;
  };
  using Matcher = std::function<Object*(GameObject&)>;

  std::unique_ptr<GameObject> BuildTree(const Node& object);
  std::unique_ptr<GameObject> MakeObject(const Node& object);
  void MakeComponent(GameObject& object, const std::string& typeName, const Node& fields);
  void FillComponents();
  const TypeInfo& NamedType(std::string_view name, const Node& place);

  Asset* ResolveAsset(const Node& node, const Wanted& wanted);
  Object* ResolveInTree(const Node& node, const Wanted& wanted);
  GameObject& ResolveObject(std::string_view path, const Node& place);
  Object& Nearest(const Matcher& match, const std::string& what, const Node& place);

  Library& library_;
  GameObject* scope_ = nullptr;
  std::vector<Unfilled> unfilled_;
};

}  // namespace rimshot
