#pragma once

#include <span>
#include <vector>

#include "engine/render/painter.h"

namespace rimshot {

class GameObject;
class Material;
class MaterialOverride;
class Mesh;
class Renderer;
class Shader;
struct Picture;

struct View {
  /// From `position`, looking along the z of `rotation`; `fieldOfView` is vertical, in degrees.
  static View Perspective(Vec3 position, Quat rotation, float fieldOfView, float aspect, float nearest,
                          float farthest);

  Vec3 position;
  Quat rotation;
  Mat4 viewProjection;
};

struct MeshDraw {
  const Mesh& mesh;
  const Material& material;
  Mat4 toWorld;
  Color tint = kWhite;
  const MaterialOverride* override = nullptr;
  const Texture* texture = nullptr;  // for the shader's `picture`
};

/// What a renderer draws with: the window's picture, or one that is being taken.
class DrawContext {
 public:
  struct Take {
    Vec2 size;               // pixels
    bool subjectToo = true;  // or only what is beneath it
    bool depth = true;
  };

  /// Draws an object, which may be a prefab, over a clear ground: smooth edges, premultiplied alpha. It may
  /// be called in the middle of other drawing.
  static Picture TakePicture(const GameObject& subject, const View& view, const Take& take);

  /// Where the following passes go, in pixels of the bound framebuffer.
  void SetPixels(const Rect& pixels) { pixels_ = target_ = pixels; }
  /// Into `target`, with sizes measured as if it were `pixels`.
  void SetPixels(const Rect& pixels, const Rect& target) {
    pixels_ = pixels;
    target_ = target;
  }

  /// A frame can be drawn in two parts, cut at one object of a canvas: the part up to it, which ends with
  /// that object's own graphics, and the part after it, which begins with its children.
  enum class Part { Whole, UpToCut, AfterCut };
  void CutAt(const GameObject* object, Part part) {
    cut_ = object;
    part_ = part;
    passedCut_ = false;
  }
  /// Whether what is reached now is drawn. Canvases ask before each graphic, and say when they pass an
  /// object.
  bool Drawing() const { return part_ == Part::Whole || (part_ == Part::UpToCut) != passedCut_; }
  void Passing(const GameObject& object) { passedCut_ = passedCut_ || &object == cut_; }
  bool PassedCut() const { return passedCut_; }

  /// Starts a pass, with a depth buffer of its own and no clip.
  void Begin(const View& passView);

  /// Draws, in their order, the renderers beneath `parent` whose layers are in the mask. Overlays are left
  /// out. As the order reaches each of `handOvers`, what is drawn so far goes to the rasteriser.
  void DrawTree(const GameObject& parent, bool parentToo, unsigned layerMask = ~0u,
                std::span<const int> handOvers = {});
  void DrawOverlays(const GameObject& parent);

  void DrawMesh(const MeshDraw& draw);

  /// A line with pointed ends, turned to face the view.
  void Stroke(const Brush& brush, Vec3 from, Vec3 to, float width, Color color);

  Painter painter;
  View view;
  /// For a picture that is only seen faintly, through a veil: meshes leave out their outlines.
  bool faint = false;

 private:
  struct Entry {
    Renderer* renderer;
    int order;
    float nearness;
    std::size_t index;
  };

  void Gather(const GameObject& object, bool overlays, unsigned layerMask);
  void DrawGathered(std::span<const int> handOvers = {});
  bool Sees(Vec3 center, float radius) const;
  void UseShader(std::string_view name, const MeshDraw& draw) const;
  void SetProperties(const Shader& shader, const MeshDraw& draw) const;

  Rect pixels_, target_;
  const GameObject* cut_ = nullptr;
  Part part_ = Part::Whole;
  bool passedCut_ = false;
  std::vector<Entry> gathered_;
};

}  // namespace rimshot
