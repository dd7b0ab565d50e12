#pragma once

#include <string>

namespace rimshot {

class Loader;
struct Node;

/// The name of a scene, checked when the data is loaded. Empty for none.
struct SceneReference {
  void Load(const Node& node, Loader& loader);

  const std::string& ScenePath() const { return scenePath; }
  operator const std::string&() const { return scenePath; }
  bool Empty() const { return scenePath.empty(); }

  std::string scenePath;
};

}  // namespace rimshot
