#pragma once

#include <optional>
#include <vector>

#include "engine/render/renderer.h"

namespace rimshot {

class Control;

/// The root of a piece of UI; its object needs a `rect`. It covers the picture, is always `kWidth` units
/// wide, and is seen through a perspective camera of its own, so it draws with every other camera off. What
/// lies under it is drawn in hierarchy order, 3D models included; of several canvases, the highest `order` is
/// on top.
class Canvas : public Overlay {
 public:
  static constexpr float kWidth = 1080;

  /// The enabled canvases, the topmost first.
  static std::vector<Canvas*> All();

  /// Gives the rect the shape of the picture. The engine does so every frame.
  void FitScreen();
  static void FitAll();

  Vec2 WorldToScreen(Vec3 world) const;
  /// Where the point meets the xy plane of `transform`, in its local space; none when that is seen edge-on.
  std::optional<Vec2> ScreenToLocal(const Transform& transform, Vec2 screenPoint) const;

  /// Whether the point lies in the object's rect.
  bool Covers(const GameObject& object, Vec2 screenPoint) const;
  /// The controls under a screen point, the topmost first.
  std::vector<Control*> Raycast(Vec2 screenPoint) const;

  void Draw(DrawContext& context) override;

 private:
  void OnEnable() override;

  float EyeDistance() const;
  Mat4 ViewProjection() const;
  void CollectHits(const GameObject& object, Vec2 screenPoint, std::vector<Control*>& hits) const;
};

/// Fades, disables or makes untouchable everything on and under its object. What is faded out altogether
/// cannot be touched either.
class CanvasGroup : public Component {
 public:
  static void Describe(Type<CanvasGroup>& type);

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

/// What lies on and under its object is drawn and touched only within the object's rect, which must not be
/// turned.
class Mask : public Component {};

}  // namespace rimshot
