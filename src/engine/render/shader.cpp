/*
 * Compiles GLSL programs on first use, keeps them by name and sets their uniforms. Use finds or
 * links a program and makes it current; the Set methods write to whichever program is current, so
 * they must follow the Use that returned their shader, before another is used.
 */
#include "engine/render/shader.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/global.h"
#include "engine/core/paths.h"

namespace rimshot {
namespace {

// Use hands out references into this map, which stay valid as more shaders are added, since map
// entries do not move.
struct ShaderLibrary {
  std::map<std::string, Shader, std::less<>> shaders;
};

std::string ReadSource(std::string_view name) {
  std::ifstream file(ShippedPath(fmt::format("assets/shaders/{}.glsl", name)));
  if (!file) throw std::runtime_error(fmt::format("There is no shader named {}", name));
  return (std::ostringstream() << file.rdbuf()).str();
}

void AttachStage(GLuint program, GLenum stage, std::string_view name) {
  // The version must come first in GLSL. VERTEX lets one file hold both stages, and the #line
  // restarts the count so that errors give lines of the named file.
  const std::string source =
      fmt::format("#version 300 es\n{}\n{}\n#line 1\n{}", stage == GL_VERTEX_SHADER ? "#define VERTEX" : "",
                  ReadSource("common"), ReadSource(name));
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char log[1024] = "";
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  if (compiled) glAttachShader(program, shader);
  // An attached shader lives on until its program lets go of it; a failed one is freed here,
  // before the throw.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(fmt::format("{}.glsl: {}", name, log));
}

}  // namespace

const Shader& Shader::Use(std::string_view name) {
  auto& shaders = Global<ShaderLibrary>().shaders;
  auto entry = shaders.find(name);
  if (entry == shaders.end()) entry = shaders.try_emplace(std::string(name)).first;
  Shader& shader = entry->second;
  if (!shader.program_) {
    try {
      shader.Link(name);
    } catch (...) {
      // Without this the next call would find a program that never linked and make it current; now
      // it tries again.
      shaders.erase(entry);
      throw;
    }
  }
  glUseProgram(shader.program_.Get(GlName::Kind::Program));
  return shader;
}

void Shader::Link(std::string_view name) {
  const GLuint program = program_.Get(GlName::Kind::Program);
  AttachStage(program, GL_VERTEX_SHADER, name);
  AttachStage(program, GL_FRAGMENT_SHADER, name);
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    char log[1024] = "";
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    throw std::runtime_error(fmt::format("{}.glsl: {}", name, log));
  }
  ListUniforms();
}

void Shader::ListUniforms() {
  const GLuint program = program_.Get(GlName::Kind::Program);
  builtIns_.clear();
  properties_.clear();
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  for (GLint index = 0; index < count; ++index) {
    char text[64];
    GLint size;
    GLenum type;
    glGetActiveUniform(program, index, sizeof text, nullptr, &size, &type, text);
    // For "_Tints[0]" the entry is named _Tints, while its location is asked for with the full
    // text.
    const std::string_view name = text;  // an array's ends in "[0]"
    (name.starts_with('_') ? properties_ : builtIns_)
        .push_back({std::string(name.substr(0, name.find('['))), glGetUniformLocation(program, text), type});
  }
}

int Shader::Location(std::string_view name) const {
  for (const Uniform& uniform : builtIns_) {
    if (uniform.name == name) return uniform.location;
  }
  // OpenGL silently ignores writes to location -1.
  return -1;
}

void Shader::Set(std::string_view name, float value) const { glUniform1f(Location(name), value); }

void Shader::Set(std::string_view name, const Vec4& value) const {
  glUniform4fv(Location(name), 1, &value.x);
}

void Shader::Set(std::string_view name, const Mat4& value) const {
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

// Reads the colours as packed groups of four floats, from the first element on.
void Shader::Set(std::string_view name, std::span<const Color> values) const {
  glUniform4fv(Location(name), values.size(), &values.data()->r);
}

}  // namespace rimshot
