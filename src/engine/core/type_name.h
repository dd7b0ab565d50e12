#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace rimshot {

/// The name of a class without its namespaces, as scenes spell it.
std::string TypeName(const std::type_info& type);

namespace detail {

// The compiler spells out the template argument: "... [with auto value = Mode::Fast]", or "(Mode)7" when no
// enumerator has that value.
template <auto value>
constexpr std::string_view EnumeratorName() {
  std::string_view text = __PRETTY_FUNCTION__;
  text = text.substr(text.find("value = ") + 8);
  text = text.substr(0, text.find_first_of(";]"));
  text = text.substr(text.find_last_of(":)") + 1);
  return text[0] >= '0' && text[0] <= '9' ? std::string_view() : text;
}

template <class E, int... values>
constexpr std::array<std::string_view, sizeof...(values)> Names(std::integer_sequence<int, values...>) {
  return {EnumeratorName<static_cast<E>(values)>()...};
}

template <class E>
inline constexpr auto kEnumNames = Names<E>(std::make_integer_sequence<int, 64>());

}  // namespace detail

/// The name of an `enum class` value in 0..63; empty for any other.
template <class E>
constexpr std::string_view EnumName(E value) {
  const auto index = static_cast<std::size_t>(value);
  return index < detail::kEnumNames<E>.size() ? detail::kEnumNames<E>[index] : std::string_view();
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
  for (std::size_t index = 0; index < detail::kEnumNames<E>.size() && !name.empty(); ++index) {
    if (detail::kEnumNames<E>[index] == name) return static_cast<E>(index);
  }
  return std::nullopt;
}

}  // namespace rimshot
