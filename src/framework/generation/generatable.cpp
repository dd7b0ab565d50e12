/*
 * Clones an asset and passes ownership on as the interface type, by an unchecked static cast.
 */
#include "framework/generation/generatable.h"

#include <fmt/core.h>

namespace rimshot {

std::unique_ptr<IGeneratable> ScriptableObjectGeneratable::GetClone(std::string_view generatedName) const {
  return std::unique_ptr<IGeneratable>(
      static_cast<IGeneratable*>(Clone(fmt::format("{} [{}]", name, generatedName)).release()));
}

}  // namespace rimshot
