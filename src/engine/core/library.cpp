/*
 * Turns names into built scenes, prefabs and assets, doing the work on first request and keeping
 * the result. `AddFolder` only lists scene and prefab files; `Open` parses one when it is needed,
 * and `Tree` has a `Loader` build it. Data files are parsed at once, because their asset names
 * stand inside them, but `Build` makes an asset only when `FindAsset` asks for it. Loaders call
 * back into this class for what a field refers to, so both ways of building must cope with being
 * entered again.
 */
#include "engine/core/library.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/type.h"

namespace rimshot {
namespace {

namespace fs = std::filesystem;

// The set sorts the paths, so files are taken in the same order whatever order the disk lists them
// in. With the error code, a missing folder gives an empty set instead of an exception.
std::set<fs::path> YamlFiles(const fs::path& folder) {
  std::set<fs::path> files;
  std::error_code absent;
  for (const auto& entry : fs::recursive_directory_iterator(folder, absent)) {
    if (entry.path().extension() == ".yaml") files.insert(entry.path());
  }
  return files;
}

std::string Contents(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw DataError(path + ": cannot be read");
  return (std::ostringstream() << file.rdbuf()).str();
}

template <class Map>
std::vector<std::string> Keys(const Map& map) {
  std::vector<std::string> keys;
  for (const auto& entry : map) keys.push_back(entry.first);
  return keys;
}

}  // namespace

void Palette::Describe(Type<Palette>& type) { type.Field("colors", &Palette::colors); }

Library::Library() {
  // Both shelves exist from the start, because the const methods use `at`, which throws for a
  // missing key.
  shelves_[Shelf::Scenes];
  shelves_[Shelf::Prefabs];
}

Library::~Library() = default;

void Library::AddFolder(const std::string& folder) {
  const fs::path root = folder;
  const auto shown = [&](const fs::path& file) {
    // Relative to the parent, so that the folder's own name stays in messages: for the folder
    // "game/assets", a file is shown as "assets/scenes/intro.yaml".
    return file.lexically_relative(root.parent_path()).string();
  };
  for (const auto& [shelf, subfolder] : {std::pair{Shelf::Scenes, "scenes"}, {Shelf::Prefabs, "prefabs"}}) {
    for (const fs::path& file : YamlFiles(root / subfolder)) {
      // The key is the bare file name, so two files of one name clash even in different
      // subfolders.
      const auto [place, added] = shelves_[shelf].try_emplace(file.stem(), Document{file, shown(file)});
      if (!added)
        throw DataError(fmt::format("{}:1: has the same name as {}", shown(file), place->second.shownPath));
    }
  }
  for (const fs::path& file : YamlFiles(root / "data")) AddData(Contents(file), shown(file));
}

void Library::Add(Shelf shelf, const std::string& name, const std::string& yaml) {
  // With a source in place, `Open` has no reason to read a file for this name.
  shelves_[shelf][name].source = Node::Parse(yaml, name + ".yaml");
}

void Library::AddData(const std::string& yaml, const std::string& fileName) {
  const Node document = Node::Parse(yaml, fileName);
  for (const Node& entry : document.Map()) {
    const auto [place, added] = data_.try_emplace(entry.key, DataEntry{entry});
    if (!added) entry.Fail(fmt::format("'{}' is also at {}", entry.key, place->second.source.Place()));
  }
}

bool Library::Has(Shelf shelf, std::string_view name) const { return shelves_.at(shelf).contains(name); }
std::vector<std::string> Library::Names(Shelf shelf) const { return Keys(shelves_.at(shelf)); }
std::vector<std::string> Library::AssetNames() const { return Keys(data_); }

Library::Document& Library::Open(Shelf shelf, std::string_view name) {
  const auto found = shelves_[shelf].find(name);
  if (found == shelves_[shelf].end()) {
    throw DataError(
        fmt::format("there is no {} called '{}'", shelf == Shelf::Scenes ? "scene" : "prefab", name));
  }
  Document& document = found->second;
  if (!document.source) document.source = Node::Parse(Contents(document.path), document.shownPath);
  return document;
}

const Node& Library::Source(Shelf shelf, std::string_view name) { return *Open(shelf, name).source; }

GameObject& Library::Tree(Shelf shelf, std::string_view name) {
  Document& document = Open(shelf, name);
  if (document.tree) return *document.tree;
  // Reached when building this tree has led back to it, as when a field of prefab "Door" holds
  // "prefab:Door".
  if (document.building) document.source->Fail("this prefab refers to itself");
  // Clears the flag on every way out, so a build that failed with an exception can be tried again.
  struct Building {
    bool& flag;
    ~Building() { flag = false; }
  } building{document.building = true};
  Loader loader(*this);
  document.tree = shelf == Shelf::Scenes ? loader.BuildScene(*document.source) : loader.BuildPrefab(name);
  if (shelf == Shelf::Scenes) document.tree->name = name;
  return *document.tree;
}

Asset* Library::FindAsset(std::string_view name, const Wanted& wanted) {
  if (const auto entry = data_.find(name); entry != data_.end()) {
    Asset& asset = Build(entry->second);
    if (wanted.accepts(asset)) return &asset;
  }
  // Also reached when the data asset of that name is of another type. Files are kept per wanted
  // type, so one name can stand for a different asset in each.
  if (!wanted.loadFile) return nullptr;
  auto& loaded = files_[wanted.type];
  if (const auto known = loaded.find(name); known != loaded.end()) return known->second.get();
  std::unique_ptr<Asset> asset = wanted.loadFile(name);
  // A failed load is not remembered; the next request tries again.
  if (!asset) return nullptr;
  asset->name = name;
  asset->OnLoad();
  return loaded.emplace(name, std::move(asset)).first->second.get();
}

Asset& Library::Build(DataEntry& entry) {
  if (entry.asset) return *entry.asset;
  if (entry.source.Map().size() != 1) entry.source.Fail("an asset is written as name: {Type: {fields}}");
  const Node& fields = entry.source.items.front();
  Loader loader(*this);
  // It is in its place before its fields are read, so that assets can refer to each other.
  entry.asset = loader.MakeAsset(fields.key, fields);
  entry.asset->name = entry.source.key;
  try {
    loader.FillAsset(*entry.asset, fields);
  } catch (...) {
    // Otherwise the next call would find the half-filled asset and return it as finished.
    entry.asset.reset();
    throw;
  }
  return *entry.asset;
}

std::vector<GameObject*> Library::Built(Shelf shelf) const {
  std::vector<GameObject*> trees;
  for (const auto& [name, document] : shelves_.at(shelf)) {
    if (document.tree) trees.push_back(document.tree.get());
  }
  return trees;
}

std::vector<Object*> Library::BuiltData() const {
  std::vector<Object*> objects;
  for (const auto& [name, entry] : data_) {
    if (entry.asset) objects.push_back(entry.asset.get());
  }
  for (const auto& object : nameless_) objects.push_back(object.get());
  return objects;
}

Object& Library::Keep(std::unique_ptr<Object> nameless) {
  // The vector may move its pointers as it grows, but the objects stay where they are, so the
  // returned reference holds.
  return *nameless_.emplace_back(std::move(nameless));
}

}  // namespace rimshot
