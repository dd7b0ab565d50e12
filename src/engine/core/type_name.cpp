/*
 * Demangles a runtime type name and strips its qualifiers, including those inside template
 * arguments.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace rimshot {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string name = demangled ? demangled.get() : type.name();
  // `a::Box<b::Item>` becomes `Box<b::Item>`, then `Box<Item>`: a qualifier starts after the
  // nearest `<` or `,`.
  for (std::size_t colons; (colons = name.find("::")) != std::string::npos;) {
    const std::size_t start = name.find_last_of("<,", colons) + 1;
    name.erase(start, colons + 2 - start);
  }
  return name;
}

}  // namespace rimshot
