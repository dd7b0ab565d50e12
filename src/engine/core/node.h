#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rimshot {

/// A fault in a scene, prefab or asset. The text begins with "file:line: " wherever the place is known. In a
/// prefab that a scene places, the place is the chain that led there, the scene first:
/// "assets/scenes/boss_fight.yaml:2, in assets/prefabs/match/court.yaml:25: ".
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One value of a YAML document, which remembers where it was written. Scalars stay text until something asks
/// for a type; every accessor throws a `DataError` when the value is of another kind.
struct Node {
  enum class Kind { Null, Scalar, List, Map };

  /// Anchors, aliases and `<<` merges are resolved; a key written twice is an error.
  static Node Parse(const std::string& yaml, const std::string& fileName);

  bool IsNull() const { return kind == Kind::Null; }
  bool IsScalar() const { return kind == Kind::Scalar; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }

  const std::string& Text() const;
  bool Bool() const;
  int Int() const;
  float Float() const;
  const std::vector<Node>& List() const;
  const std::vector<Node>& List(std::size_t least, std::size_t most) const;
  /// The entries of a map in written order, each with its `key`. Nothing at all counts as an empty map.
  const std::vector<Node>& Map() const;

  const Node* Find(std::string_view name) const;
  Node* Find(std::string_view name);
  /// Adds `entry` to this map, in the place of any entry with its key.
  void Put(Node entry);
  void Erase(std::string_view name);

  /// Where this was written, after the places that brought it in when it is part of a placed prefab.
  std::string Place() const;
  [[noreturn]] void Fail(std::string_view why) const;

  Kind kind = Kind::Null;
  std::string key;  // when this is an entry of a map
  std::string text;
  std::vector<Node> items;
  std::shared_ptr<const std::string> file;
  int line = 0;
  /// The `Place()` of the instance that placed the prefab that this was written in; none for what the file
  /// being loaded writes itself, or for a prefab that is built on its own.
  std::shared_ptr<const std::string> placedBy;
};

}  // namespace rimshot
