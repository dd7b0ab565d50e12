#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/color.h"
#include "engine/core/node.h"

namespace rimshot {

/// Colours by name. The asset called "palette" lends its names to every colour field.
class Palette : public Asset {
 public:
  static void Describe(Type<Palette>& type);

  std::map<std::string, Color, std::less<>> colors;
};

/// The scenes, prefabs and data assets of the game. Each is parsed and built once, on first need, and then
/// kept: a scene is a tree of objects that never runs, and loading it is copying that tree.
class Library {
 public:
  enum class Shelf { Scenes, Prefabs };

  Library();
  ~Library();

  /// Takes in the YAML files under scenes/, prefabs/ and data/ of `folder`. A scene or prefab is called by
  /// its file name; subfolders are only for order.
  void AddFolder(const std::string& folder);
  /// The same from memory, in the place of anything of that name that has not been built yet.
  void Add(Shelf shelf, const std::string& name, const std::string& yaml);
  /// `yaml` is a map of `name: {Type: {fields}}`.
  void AddData(const std::string& yaml, const std::string& fileName);

  bool Has(Shelf shelf, std::string_view name) const;
  std::vector<std::string> Names(Shelf shelf) const;
  std::vector<std::string> AssetNames() const;

  const Node& Source(Shelf shelf, std::string_view name);
  /// A prefab's root, or an object, named after a scene, whose children are a scene's roots.
  GameObject& Tree(Shelf shelf, std::string_view name);
  Asset* FindAsset(std::string_view name, const Wanted& wanted);

  /// The trees of that shelf that have been built so far.
  std::vector<GameObject*> Built(Shelf shelf) const;
  /// The data assets that have been built so far, and all that was written inside a field.
  std::vector<Object*> BuiltData() const;

  /// Keeps an asset or a prefab that was written inside a field.
  Object& Keep(std::unique_ptr<Object> nameless);

 private:
  struct Document {
    std::string path;
    std::string shownPath;
    std::optional<Node> source;
    std::unique_ptr<GameObject> tree;
    bool building = false;
  };
  struct DataEntry {
    Node source;
    std::unique_ptr<Asset> asset;
  };
  using Documents = std::map<std::string, Document, std::less<>>;

  Document& Open(Shelf shelf, std::string_view name);
  Asset& Build(DataEntry& entry);

  std::map<Shelf, Documents> shelves_;
  std::map<std::string, DataEntry, std::less<>> data_;
  std::map<std::type_index, std::map<std::string, std::unique_ptr<Asset>, std::less<>>> files_;
  std::vector<std::unique_ptr<Object>> nameless_;
};

}  // namespace rimshot
