#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/core/asset.h"
#include "engine/core/math.h"

namespace rimshot {

class Texture;

/// A picture. In data: the name of an SVG under assets/sprites (`gem`, `landmarks/pagoda`) or of a flag
/// (`flags/it`).
class Sprite : public Asset {
 public:
  Sprite();
  ~Sprite() override;

  static std::unique_ptr<Sprite> LoadFile(std::string_view name);
  /// Shows pixels that are made or loaded at run time. The caller may go on updating them.
  static std::unique_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture);

  /// In canvas pixels, as are the nine-slice borders.
  Vec2 Size() const { return size_; }
  Vec2 LowBorder() const { return lowBorder_; }    ///< Left and bottom.
  Vec2 HighBorder() const { return highBorder_; }  ///< Right and top.

  /// The bake that is sharp when each of its canvas pixels covers `density` pixels on screen. Loaded on first
  /// need; call it only while drawing.
  virtual const Texture& GetTexture(float density = 1) const;

 protected:
  Vec2 size_;

 private:
  void ApplyNotes(std::string_view fileName);

  Vec2 lowBorder_, highBorder_;
  bool hasDenseBake_ = false;
  mutable std::array<std::shared_ptr<Texture>, 3> bakes_;  // half, single and double size
};

}  // namespace rimshot
