#pragma once

#include <vector>

#include "engine/core/node.h"

namespace rimshot {

class Library;

/// Rewrites the description of an object, and of all below it, so that no `prefab`, `params`, `overrides` or
/// `each` is left in it. docs/data.md has the rules.
Node ExpandObject(const Node& object, Library& library);

/// The same for a list of objects.
std::vector<Node> ExpandObjects(const Node& list, Library& library);

}  // namespace rimshot
