#pragma once

#include "engine/core/object.h"

namespace rimshot {

/// Owns one GL object, made on first use. It reads as unmade again once its window has closed.
class GlName {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

  GlName() = default;
  GlName(const GlName&) = delete;
  GlName& operator=(const GlName&) = delete;
  ~GlName();

  explicit operator bool() const { return window_ != nullptr; }

  /// Needs the engine's window to be open.
  unsigned Get(Kind kind);
  /// Deletes the GL object, which `Get` then makes anew.
  void Reset();

 private:
  Ref<Object> window_;
  Kind kind_ = Kind::Buffer;
  unsigned name_ = 0;
};

}  // namespace rimshot
