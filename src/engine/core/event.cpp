/*
 * Turns texts into bindings of component actions, and invokes those together with subscribed
 * listeners. Both `Load` and `Bind` make sure that the action exists, so `Invoke` looks it up by
 * name and calls it without a test for null.
 */
#include "engine/core/event.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/type.h"

namespace rimshot {
namespace {

/// Cuts `text` at the first `separator`, and gives what came after it.
std::string CutOff(std::string& text, std::string_view separator) {
  const std::size_t at = text.find(separator);
  if (at == std::string::npos) return {};
  std::string rest = text.substr(at + separator.size());
  text.erase(at);
  return rest;
}

}  // namespace

void Binding::Describe(Type<Binding>& type) {
  type.Field("target", &Binding::target, Required);
  type.Field("action", &Binding::action);
  type.Field("argument", &Binding::argument);
}

void Binding::Load(const Node& node, Loader& loader) {
  std::string typeName = node.Text();
  // Cut from the back, since a path may hold spaces and dots, and an argument dots, that the later
  // cuts would trip over. `Door.Open fast @Hall/Left` gives the path `Hall/Left`, then the
  // argument `fast`, then the action `Open`, and leaves `Door`.
  const std::string path = CutOff(typeName, " @");
  argument = CutOff(typeName, " ");
  action = CutOff(typeName, ".");
  target = &loader.ResolveByTypeName(typeName, path, node);
  const ActionInfo* info = target->type().FindAction(action);
  if (!info) node.Fail(fmt::format("{} has no action '{}'", typeName, action));
  if (!info->accepts(argument)) node.Fail(fmt::format("{}.{} cannot take '{}'", typeName, action, argument));
}

bool Binding::Calls(std::string_view typeAndAction) const {
  std::string typeName(typeAndAction);
  // `CutOff` has to run before `Is`, as it shortens `typeName` to the bare type.
  return target && CutOff(typeName, ".") == action && target->type().Is(typeName);
}

void Event::Describe(Type<Event>& type) { type.Field("bindings", &Event::bindings_); }

void Event::Load(const Node& node, Loader& loader) {
  bindings_.clear();
  // A single binding is treated as a list of one, and null entries add nothing.
  for (const Node& entry : node.IsList() ? node.items : std::vector{node}) {
    if (!entry.IsNull()) bindings_.emplace_back().Load(entry, loader);
  }
}

void Event::Bind(Component& target, std::string action, std::string argument) {
  if (!target.type().FindAction(action)) {
    throw std::logic_error(fmt::format("{} has no action '{}'", target.type().name(), action));
  }
  bindings_.push_back({&target, std::move(action), std::move(argument)});
}

void Event::Subscribe(const Object& owner, std::function<void()> function) {
  listeners_.emplace_back(owner, std::move(function));
}

void Event::Clear() {
  bindings_.clear();
  listeners_.clear();
}

void Event::Invoke(std::string_view value) const {
  const Event snapshot = *this;  // an action may rebind the control that called it
  for (const Binding& binding : snapshot.bindings_) {
    // Tested right before each call, because an earlier action may have destroyed this target,
    // whose `Ref` then reads as null.
    if (!binding.target) continue;
    const TypeInfo& type = binding.target->type();
    Guarded(type.name() + "." + binding.action, [&] {
      type.FindAction(binding.action)
          ->call(*binding.target, binding.argument.empty() ? value : binding.argument);
    });
  }
  for (const Callback<>& listener : snapshot.listeners_) Guarded("event listener", listener);
}

}  // namespace rimshot
