#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "framework/variables/variable.h"

namespace rimshot {

/// A value that is worked out when it is read: a source, passed through modifiers in the order they were
/// added. Each function is dropped with its owner, since the asset that holds it outlives the scenes.
template <class T>
class InstantTemplate {
 public:
  using SourceFunc = std::function<T()>;
  using ModifierFunc = std::function<T(T inputValue)>;

  void SetSource(const Object& owner, SourceFunc s) { source = {&owner, std::move(s)}; }

  void AddModFunction(const Object& owner, ModifierFunc f) {
    std::erase_if(_mfs, [](const auto& modifier) { return !modifier.Live(); });
    _mfs.push_back({&owner, std::move(f)});
  }

  /// Removes the first of that owner's modifiers, if it has any.
  void RemoveModFunction(const Object& owner) {
    const auto found =
        std::ranges::find_if(_mfs, [&](const auto& modifier) { return modifier.owner == &owner; });
    if (found != _mfs.end()) _mfs.erase(found);
  }

  bool isUsed() const { return source.Live() || std::ranges::any_of(_mfs, &Owned<ModifierFunc>::Live); }

  T GetValue() const {
    T value = source.Live() ? source.function() : T{};
    for (const auto& modifier : _mfs) {
      if (modifier.Live()) value = modifier.function(value);
    }
    return value;
  }

 private:
  template <class Function>
  struct Owned {
    bool Live() const { return owner && function; }
    Ref<const Object> owner;
    Function function;
  };

  Owned<SourceFunc> source;
  std::vector<Owned<ModifierFunc>> _mfs;
};

/// Reads as its `instant` while that is in use, else as a plain variable. Writes always go to the stored
/// value.
template <class Variable, bool kStoresResult>
class InstantVariable : public Variable {
 public:
  using T = typename Variable::ValueType;

  T GetValue() override {
    if (!instant.isUsed()) return this->value;
    const T result = instant.GetValue();
    if (kStoresResult) this->value = result;
    return result;
  }

  InstantTemplate<T> instant;
};

class BooleanInstantVariable : public InstantVariable<BooleanVariable, false> {};
class ColorInstantVariable : public InstantVariable<ColorVariable, true> {};
class FloatInstantVariable : public InstantVariable<FloatVariable, false> {};
class Vector2InstantVariable : public InstantVariable<Vector2Variable, true> {};
class Vector3InstantVariable : public InstantVariable<Vector3Variable, false> {};

}  // namespace rimshot
