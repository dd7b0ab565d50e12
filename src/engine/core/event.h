#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/signal.h"

namespace rimshot {

class Loader;
struct Node;

/// One call of a described action. In data: "Type.Action", then optionally its argument, then optionally
/// "@path" of the object that has the component; without a path it is the nearest component of that type.
struct Binding {
  static void Describe(Type<Binding>& type);
  void Load(const Node& node, Loader& loader);

  /// Whether this calls "Type.Action", on that type or one derived from it.
  bool Calls(std::string_view typeAndAction) const;

  Ref<Component> target;
  std::string action;
  std::string argument;
};

/// What a button, or a moment of an animation, sets off. In data: one binding or a list of them.
class Event {
 public:
  static void Describe(Type<Event>& type);
  void Load(const Node& node, Loader& loader);

  /// Prefer this to `Subscribe` for what a player presses: journeys find controls by their bindings.
  void Bind(Component& target, std::string action, std::string argument = {});
  void Subscribe(const Object& owner, std::function<void()> function);
  void Clear();

  /// `value` is the argument of the bindings that have none of their own.
  void Invoke(std::string_view value = {}) const;

  const std::vector<Binding>& bindings() const { return bindings_; }
  bool Empty() const { return bindings_.empty() && listeners_.empty(); }

 private:
  std::vector<Binding> bindings_;
  std::vector<Callback<>> listeners_;
};

}  // namespace rimshot
