/*
 * Gives each type of field four operations, to load, copy, visit and test for emptiness, chosen at
 * compile time by its C++ type. Containers pass their elements on to the `Codec` of the element
 * type, so nested fields recurse down to plain values, `Ref`s or described records. `kValueOps`
 * wraps the four behind `void*`, for callers that do not know `V`.
 */
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/copier.h"
#include "engine/core/game_object.h"
#include "engine/core/loader.h"
#include "engine/core/type_info.h"
#include "engine/core/type_name.h"

namespace rimshot {

/// How a field of type `V` is read from data, copied and walked. Fields can be bools, numbers, texts,
/// vectors, rotations, colours, `enum class`es (by name), `Ref`s, lists, optionals and maps by text of these,
/// and records: structs with a `Describe`, a `void Load(const Node&, Loader&)` for a form of their own, or
/// both. A record that holds a `Ref` needs the `Describe`, or its copies would go on pointing into the
/// original tree.
template <class V>
struct Codec {
  // Simply false, not an error, for types that cannot have members, such as `float`.
  static constexpr bool kDescribed = requires { &V::Describe; };

  static void Load(V& value, const Node& node, Loader& loader) {
    // A `Load` of its own wins over `Describe`: a record with both is read in its own form, yet
    // copied and visited through its description.
    if constexpr (requires { value.Load(node, loader); }) {
      value.Load(node, loader);
    } else if constexpr (kDescribed) {
      TypeOf<V>().Load(&value, node, loader);
    } else if constexpr (std::is_enum_v<V>) {
      const std::optional<V> parsed = ParseEnum<V>(node.Text());
      if (!parsed) node.Fail("'" + node.text + "' is no " + TypeName(typeid(V)));
      value = *parsed;
    } else {
      loader.Read(node, value);
    }
  }

  static void Copy(V& to, const V& from) {
    if constexpr (kDescribed) {
      TypeOf<V>().Copy(&to, &from);
    } else {
      to = from;
    }
  }

  static void Visit([[maybe_unused]] V& value, [[maybe_unused]] FieldVisitor& visitor) {
    if constexpr (std::derived_from<V, Record>) {
      // The visitor meets a record before its fields, and keeps the walk out of them by returning
      // false.
      if (!visitor.OnRecord(value)) return;
    }
    if constexpr (kDescribed) TypeOf<V>().Visit(&value, visitor);
  }

  // A type's own `Empty` decides first. Values without a notion of emptiness, such as 0 or false,
  // never count as empty.
  static bool Empty([[maybe_unused]] const V& value) {
    if constexpr (requires { value.Empty(); }) {
      return value.Empty();
    } else if constexpr (std::is_same_v<V, std::string>) {
      return value.empty();
    } else {
      return false;
    }
  }
};

template <class T>
struct Codec<Ref<T>> {
  static void Load(Ref<T>& value, const Node& node, Loader& loader) { value = loader.Resolve<T>(node); }
  // A reference into the tree being copied turns to the twin, while one to anything outside it
  // stays as it is. The twins must exist by then, which is why `Copier` makes them all before it
  // copies fields.
  static void Copy(Ref<T>& to, const Ref<T>& from) { to = Copier::Redirect(from.get()); }
  // Whatever the visitor answers replaces the reference, so a visitor can redirect or clear it. An
  // answer that is not a `T` becomes null in the cast.
  static void Visit(Ref<T>& value, FieldVisitor& visitor) {
    value = dynamic_cast<T*>(visitor.OnReference(const_cast<std::remove_const_t<T>*>(value.get())));
  }
  static bool Empty(const Ref<T>& value) { return !value; }
};

template <class V>
struct Codec<std::vector<V>> {
  static void Load(std::vector<V>& list, const Node& node, Loader& loader) {
    list.clear();
    for (const Node& item : node.List()) {
      V value{};
      // A null item keeps its place as a default `V`, so later indices do not shift: as ints, `[1,
      // null, 3]` gives 1, 0, 3.
      if (!item.IsNull()) Codec<V>::Load(value, item, loader);
      list.push_back(std::move(value));
    }
  }
  static void Copy(std::vector<V>& to, const std::vector<V>& from) {
    // Numbers hold no references, so they are assigned in one go. This also keeps
    // `std::vector<bool>` out of the loop below, as its elements cannot bind to a `bool&`.
    if constexpr (std::is_arithmetic_v<V>) {
      to = from;
    } else {
      to.resize(from.size());
      for (std::size_t index = 0; index < from.size(); ++index) Codec<V>::Copy(to[index], from[index]);
    }
  }
  static void Visit([[maybe_unused]] std::vector<V>& list, [[maybe_unused]] FieldVisitor& visitor) {
    if constexpr (!std::is_arithmetic_v<V>) {
      for (V& value : list) Codec<V>::Visit(value, visitor);
    }
  }
  static bool Empty(const std::vector<V>& list) {
    // One empty element is enough: a list of two set references and a null one counts as empty.
    return list.empty() || std::any_of(list.begin(), list.end(), &Codec<V>::Empty);
  }
};

template <class V>
struct Codec<std::optional<V>> {
  static void Load(std::optional<V>& value, const Node& node, Loader& loader) {
    // `emplace` discards any earlier value, so loading starts from a default `V`.
    Codec<V>::Load(value.emplace(), node, loader);
  }
  static void Copy(std::optional<V>& to, const std::optional<V>& from) {
    from ? Codec<V>::Copy(to.emplace(), *from) : to.reset();
  }
  static void Visit(std::optional<V>& value, FieldVisitor& visitor) {
    if (value) Codec<V>::Visit(*value, visitor);
  }
  // Only presence counts: an optional that holds an empty text is not empty.
  static bool Empty(const std::optional<V>& value) { return !value; }
};

template <class V, class Less>
struct Codec<std::map<std::string, V, Less>> {
  using Map = std::map<std::string, V, Less>;

  static void Load(Map& map, const Node& node, Loader& loader) {
    map.clear();
    for (const Node& entry : node.Map()) Codec<V>::Load(map[entry.key], entry, loader);
  }
  static void Copy(Map& to, const Map& from) {
    // Keys that `from` lacks must not survive in `to`.
    to.clear();
    for (const auto& [key, value] : from) Codec<V>::Copy(to[key], value);
  }
  static void Visit(Map& map, FieldVisitor& visitor) {
    for (auto& [key, value] : map) Codec<V>::Visit(value, visitor);
  }
  // Unlike a list, a map is not searched for empty values.
  static bool Empty(const Map& map) { return map.empty(); }
};

// The pointers passed in must point to exactly a `V`, since the casts check nothing.
template <class V>
inline constexpr ValueOps kValueOps{
    typeid(V),
    [](void* value, const Node& node, Loader& loader) {
      Codec<V>::Load(*static_cast<V*>(value), node, loader);
    },
    [](void* to, const void* from) { Codec<V>::Copy(*static_cast<V*>(to), *static_cast<const V*>(from)); },
    [](void* value, FieldVisitor& visitor) { Codec<V>::Visit(*static_cast<V*>(value), visitor); },
    [](const void* value) { return Codec<V>::Empty(*static_cast<const V*>(value)); }};

}  // namespace rimshot
