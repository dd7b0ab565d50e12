#pragma once

#include <charconv>
#include <optional>

#include "engine/core/codec.h"
#include "engine/core/type_info.h"

// Include this from the source file that defines a `Describe` or registers types; headers need only the
// forward declaration of `Type` that "engine/core/component.h" and "engine/core/asset.h" give.
namespace rimshot {

/// Marks a field that every scene and asset must fill: the loader refuses one that is left empty.
inline constexpr bool Required = true;

namespace detail {

/// An empty text stands for the type's default.
template <class Argument>
std::optional<Argument> ParseArgument(std::string_view text) {
  if (text.empty()) return Argument{};
  if constexpr (std::is_same_v<Argument, bool>) {
    return text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt;
  } else if constexpr (std::is_enum_v<Argument>) {
    return ParseEnum<Argument>(text);
  } else if constexpr (std::is_arithmetic_v<Argument>) {
    Argument value{};
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && stop == text.end() ? std::optional(value) : std::nullopt;
  } else {
    return Argument(text);
  }
}

template <class Owner, class Result, class Argument>
std::remove_cvref_t<Argument> ArgumentOf(Result (Owner::*)(Argument));
template <class Owner, class Result, class Argument>
std::remove_cvref_t<Argument> ArgumentOf(Result (Owner::*)(Argument) const);

template <class Described>
Described* DescribedBy(void (*)(Type<Described>&));

}  // namespace detail

/// What a type's `static void Describe(Type<T>&)` fills in. That one description serves loading, copying,
/// asset cloning and validation. Fields that are left out are run-time state: never loaded, never copied. A
/// type without a `Describe` of its own has that of its base class.
template <class T>
class Type {
 public:
  /// Takes over the fields and actions of a base class. Call it first.
  template <class Base>
  void Extends() {
    const TypeInfo& base = TypeOf<Base>();
    info_.base_ = &base;
    info_.actions_ = base.actions_;
    for (FieldInfo field : base.fields_) {
      field.locate = [inBase = field.locate](void* instance) {
        return inBase(static_cast<Base*>(static_cast<T*>(instance)));
      };
      info_.fields_.push_back(std::move(field));
    }
  }

  template <class Value, class Owner>
  void Field(std::string_view name, Value Owner::*member, bool required = false) {
    info_.fields_.push_back({name, required, &kValueOps<Value>, [member](void* instance) -> void* {
                               return &(static_cast<T*>(instance)->*member);
                             }});
  }

  /// `method` takes nothing, or one bool, number, enum or text. A lambda that takes a `T&` will do too.
  template <class Method>
  void Action(std::string_view name, Method method) {
    if constexpr (std::is_invocable_v<Method, T&>) {
      info_.actions_.push_back(
          {name, [](std::string_view text) { return text.empty(); },
           [method](Object& target, std::string_view) { std::invoke(method, static_cast<T&>(target)); }});
    } else {
      using Argument = decltype(detail::ArgumentOf(method));
      info_.actions_.push_back(
          {name, [](std::string_view text) { return detail::ParseArgument<Argument>(text).has_value(); },
           [method](Object& target, std::string_view text) {
             std::invoke(method, static_cast<T&>(target), detail::ParseArgument<Argument>(text).value());
           }});
    }
  }

 private:
  friend const TypeInfo& TypeOf<T>();

  Type() : info_(typeid(T)) {
    if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T>) {
      info_.create_ = []() -> Object* { return new T(); };
    }
    if constexpr (requires { T::Describe(*this); }) {
      T::Describe(*this);
    } else if constexpr (requires { &T::Describe; }) {
      Extends<std::remove_pointer_t<decltype(detail::DescribedBy(&T::Describe))>>();
    }
  }

  TypeInfo info_;
};

template <class T>
const TypeInfo& TypeOf() {
  static const Type<T> type;
  return type.info_;
}

}  // namespace rimshot
