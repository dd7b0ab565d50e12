/*
 * Reads a scene name from data and fails the node if the library lacks it; an empty name passes
 * unchecked.
 */
#include "framework/helpers/scene_reference.h"

#include "engine/core/library.h"
#include "engine/core/loader.h"

namespace rimshot {

void SceneReference::Load(const Node& node, Loader& loader) {
  scenePath = node.Text();
  if (!Empty() && !loader.library().Has(Library::Shelf::Scenes, scenePath)) {
    node.Fail("unknown scene '" + scenePath + "'");
  }
}

}  // namespace rimshot
