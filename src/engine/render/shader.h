#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/gl_name.h"

namespace rimshot {

/// A program made of assets/shaders/common.glsl and one more file, which holds both stages. Private to the
/// renderer: the game names shaders through materials.
class Shader {
 public:
  struct Uniform {
    std::string name;
    int location;
    unsigned type;
  };

  /// Makes the named program current, compiling it on first need. Throws when it does not compile.
  static const Shader& Use(std::string_view name);

  /// The uniforms whose names begin with '_': a material supplies those.
  std::span<const Uniform> Properties() const { return properties_; }

  /// These do nothing when the program has no such uniform.
  void Set(std::string_view name, float value) const;
  void Set(std::string_view name, const Vec4& value) const;
  void Set(std::string_view name, const Mat4& value) const;
  void Set(std::string_view name, std::span<const Color> values) const;

 private:
  void Link(std::string_view name);
  void ListUniforms();
  int Location(std::string_view name) const;

  GlName program_;
  std::vector<Uniform> builtIns_, properties_;
};

}  // namespace rimshot
