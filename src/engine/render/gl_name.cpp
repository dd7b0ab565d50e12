/*
 * Makes a GL object on the first `Get` and deletes it in `Reset` or on destruction. The reference
 * to the window doubles as the mark that the object exists.
 */
#include "engine/render/gl_name.h"

#include <GLES3/gl3.h>

#include "engine/core/global.h"
#include "engine/platform/window/window.h"

namespace rimshot {

GlName::~GlName() { Reset(); }

void GlName::Reset() {
  // Empty if nothing was made or the window has gone, and then there is nothing to delete.
  if (!window_) return;
  switch (kind_) {
    case Kind::Buffer: glDeleteBuffers(1, &name_); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &name_); break;
    case Kind::Texture: glDeleteTextures(1, &name_); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &name_); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name_); break;
    case Kind::Program: glDeleteProgram(name_); break;
  }
  window_ = nullptr;
  name_ = 0;
}

unsigned GlName::Get(Kind kind) {
  // Later calls get the same name whatever kind they pass; only the first kind counts, and `Reset`
  // deletes by it.
  if (window_) return name_;
  window_ = &Global<Window>();
  kind_ = kind;
  switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &name_); break;
    case Kind::VertexArray: glGenVertexArrays(1, &name_); break;
    case Kind::Texture: glGenTextures(1, &name_); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name_); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name_); break;
    case Kind::Program: name_ = glCreateProgram(); break;
  }
  return name_;
}

}  // namespace rimshot
