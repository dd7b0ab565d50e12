/*
 * Collects the enabled renderers beneath an object into one list, sorts them and lets each draw
 * through the painter or `DrawMesh`. A pass runs in a fixed order: `SetPixels`, then `Begin`,
 * which hands those rectangles to the painter and keeps the view, then `DrawTree` or
 * `DrawOverlays`. The view kept by `Begin` is what culling, shading and strokes read afterwards.
 * `TakePicture` runs such a pass in a context of its own, so a renderer can call it from its
 * `Draw` while the outer list is still being walked.
 */
#include "engine/render/draw_context.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/type_info.h"
#include "engine/render/framebuffer.h"
#include "engine/render/mesh/mesh.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace rimshot {
namespace {

constexpr int kSamples = 4;
constexpr int kBandPixels = 160'000;  // of a picture that is being taken, in each band

// True when a hand-over lies after `order` and no later than `next`. With a hand-over at 5, going
// from 3 to 5 counts, but going from 5 to 7 does not.
bool HandsOverBetween(std::span<const int> handOvers, int order, int next) {
  return std::ranges::any_of(handOvers, [&](int at) { return order < at && next >= at; });
}

// The columns are the images of the unit axes, so a scale of (1, 3, 2) gives 3. A bounding radius
// times this still encloses the mesh when it is stretched unevenly.
float LargestScale(const Mat4& matrix) {
  return std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
}

void SetAtmosphere(const Shader& shader) {
  const RenderSettings& settings = Global<RenderSettings>();
  const Color ambient[] = {settings.ambientSkyColor, settings.ambientEquatorColor,
                           settings.ambientGroundColor};
  shader.Set("ambient", ambient);
  shader.Set("fogColor", std::span(&settings.fogColor, 1));
  // Keeps the end beyond the start: with both at 20, the shader gets 20 and 20.001.
  const float fogEnd = std::max(settings.fogEndDistance, settings.fogStartDistance + 1e-3f);
  shader.Set("fogRange", Vec4(settings.fogStartDistance, fogEnd, settings.fogDensity, 0));
}

}  // namespace

View View::Perspective(Vec3 position, Quat rotation, float fieldOfView, float aspect, float nearest,
                       float farthest) {
  // The translation is applied first and the inverse rotation second, which undoes the placing of
  // the camera.
  const Mat4 toView = glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
  return {position, rotation, glm::perspective(fieldOfView * kDegToRad, aspect, nearest, farthest) * toView};
}

// Both sides of `take.size` must be at least one pixel.
Picture DrawContext::TakePicture(const GameObject& subject, const View& view, const Take& take) {
  // A large picture is drawn in bands of rows, the viewport moved down by whole pixels for each, so that the
  // samples of the whole picture never live at once.
  const int rows = std::clamp(kBandPixels / int(take.size.x), 1, int(take.size.y));
  const Vec2 band(take.size.x, rows);
  Framebuffer samples(band, kSamples, GL_RGBA8, take.depth), pixels(band, 0, GL_RGBA8, false);
  Picture picture{int(take.size.x), int(take.size.y)};
  picture.pixels.resize(std::size_t(picture.width) * picture.height * 4);
  for (int bottom = 0; bottom < picture.height; bottom += rows) {
    const int height = std::min(rows, picture.height - bottom);
    {
      const DrawingTo drawing(samples);
      glDisable(GL_SCISSOR_TEST);
      glClearColor(0, 0, 0, 0);
      glClear(GL_COLOR_BUFFER_BIT);
      DrawContext context;
      // Sizes are still measured against the whole picture; only the target slides down, so that
      // row `bottom` lands on row 0 of the band.
      context.SetPixels({{0, 0}, take.size}, {{0, -bottom}, take.size - Vec2(0, bottom)});
      context.Begin(view);
      context.DrawTree(subject, take.subjectToo);
      // Must come while `drawing` lives, because `Resolve` reads from whatever is bound for
      // drawing.
      pixels.Resolve();
    }
    const Picture part = pixels.Read({{0, 0}, {band.x, height}});
    // Bands are drawn from the bottom up, but the picture's first row is its top. Of 500 rows, the
    // first band of 200 goes to row 300 and the last, of 100, to row 0.
    std::ranges::copy(part.pixels, picture.pixels.begin() +
                                       std::size_t(picture.height - bottom - height) * picture.width * 4);
  }
  return picture;
}

void DrawContext::Begin(const View& passView) {
  painter.Begin(passView.viewProjection, pixels_, target_);
  view = passView;
}

void DrawContext::DrawTree(const GameObject& parent, bool parentToo, unsigned layerMask,
                           std::span<const int> handOvers) {
  if (parentToo) {
    Gather(parent, false, layerMask);
  } else {
    // The parent's own components are passed over here, even a group, so a group can draw its
    // children this way without reaching itself again.
    for (const auto& child : parent.Children()) Gather(*child, false, layerMask);
  }
  DrawGathered(handOvers);
}

void DrawContext::DrawOverlays(const GameObject& parent) {
  for (const auto& child : parent.Children()) Gather(*child, true, ~0u);
  DrawGathered();
}

void DrawContext::Gather(const GameObject& object, bool overlays, unsigned layerMask) {
  // An inactive object takes everything beneath it along.
  if (!object.ActiveSelf()) return;
  RenderGroup* group = object.Get<RenderGroup>();
  // Layer and kind are judged for this object alone: if it is not wanted, the walk still goes on
  // to its children. A mask of binary 101 lets through layers 0 and 2. An object without a group
  // counts as no overlay.
  const bool wanted =
      (layerMask >> object.layer & 1) && overlays == (dynamic_cast<Overlay*>(group) != nullptr);
  for (const auto& component : object.Components()) {
    auto* renderer = wanted ? dynamic_cast<Renderer*>(component.get()) : nullptr;
    if (!renderer || !renderer->Enabled() || (group && renderer != group)) continue;
    // Within one order, opaque renderers come first and the others follow from large z to small: z
    // 10 gives -10, which sorts before the -4 of z 4.
    const float nearness = overlays || renderer->IsOpaque() ? std::numeric_limits<float>::lowest()
                                                            : -object.transform().Position().z;
    gathered_.push_back({renderer, renderer->order, nearness, gathered_.size()});
  }
  // A group answers for what is beneath it, so the walk ends here even when the group is disabled
  // or not wanted.
  if (group) return;
  for (const auto& child : object.Children()) Gather(*child, overlays, layerMask);
}

void DrawContext::DrawGathered(std::span<const int> handOvers) {
  // The index settles ties in the order of the walk, which this sort would not keep by itself.
  std::ranges::sort(gathered_, {},
                    [](const Entry& entry) { return std::tuple(entry.order, entry.nearness, entry.index); });
  for (auto entry = gathered_.begin(); entry != gathered_.end(); ++entry) {
    Guarded(entry->renderer->type().name(), [&] { entry->renderer->Draw(*this); });
    if (entry + 1 != gathered_.end() && HandsOverBetween(handOvers, entry->order, entry[1].order)) {
      // The painter goes first, so that the shapes it holds are among the commands that `glFlush`
      // sends on.
      painter.Flush();
      glFlush();
    }
  }
  gathered_.clear();
  painter.Flush();
}

// Adding or subtracting the first two rows and the last gives the four side planes of the view;
// near and far are not tested. The planes are not normalised, so the radius is scaled instead:
// with a normal of length 2 and a radius of 3, the sphere counts as seen while the product is
// above -6.
bool DrawContext::Sees(Vec3 center, float radius) const {
  const Mat4 rows = glm::transpose(view.viewProjection);
  const Vec4 sides[] = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
  return std::ranges::all_of(
      sides, [&](Vec4 side) { return glm::dot(side, Vec4(center, 1)) > -radius * glm::length(Vec3(side)); });
}

void DrawContext::DrawMesh(const MeshDraw& draw) {
  const Material& material = draw.material;
  const float outline = material.GetFloat("_OutlineWidth");
  const float handedness = glm::determinant(glm::mat3(draw.toWorld));
  draw.mesh.Upload();
  // The outline widens the sphere before scaling: radius 1, outline 0.05 and scale 3 give 3.3.
  const float radius = (draw.mesh.Radius() + 2 * outline) * LargestScale(draw.toWorld);
  // A model flattened to zero volume is left out; `UseShader` could not invert its matrix.
  if (handedness == 0 || !Sees(draw.toWorld * Vec4(draw.mesh.Center(), 1), radius)) return;

  // Shapes painted earlier must reach GL before the mesh does, and before the shader and state
  // change.
  painter.Flush();
  UseShader(material.shader, draw);
  painter.ApplyState(material.blend, material.depth, material.depth && material.blend == Blend::Opaque);
  glEnable(GL_CULL_FACE);
  // A mirrored model has a negative determinant, which reverses the winding of its triangles.
  glFrontFace(handedness < 0 ? GL_CCW : GL_CW);
  glCullFace(GL_BACK);
  draw.mesh.DrawAll();
  if (outline > 0 && !faint) {
    UseShader("outline", draw);
    // With front faces culled, only the far side of the outlined mesh is drawn, and it shows where
    // it sticks out around the model.
    glCullFace(GL_FRONT);
    draw.mesh.DrawOutlined();
  }
}

// `SetProperties` writes with `glUniform`, which goes to the program in use, so the shader must be
// chosen first.
void DrawContext::UseShader(std::string_view name, const MeshDraw& draw) const {
  const Shader& shader = Shader::Use(name);
  shader.Set("viewProjection", view.viewProjection);
  shader.Set("model", draw.toWorld);
  // The light goes with the view, so a model looks the same on the court, on the canvas and in an icon.
  const glm::mat3 toView = glm::mat3_cast(glm::conjugate(view.rotation)) * glm::mat3(draw.toWorld);
  // The inverse transpose keeps normals upright on their surfaces under uneven scale.
  shader.Set("normalMatrix", Mat4(glm::transpose(glm::inverse(toView))));
  // The mesh may have at most `kMaxTones` tones, since each fills one slot.
  std::array<Color, kMaxTones> tones;
  std::ranges::transform(draw.mesh.Tones(), tones.begin(), [&](const std::string& tone) {
    return Premultiplied(MaterialOverride::Apply(draw.override, draw.material, tone));
  });
  shader.Set("tones", tones);
  SetAtmosphere(shader);
  SetProperties(shader, draw);
}

void DrawContext::SetProperties(const Shader& shader, const MeshDraw& draw) const {
  // Unit 0 belongs to `draw.texture`, so the material's sprites count from 1. A property without a
  // sprite takes no unit: if the second of three is unset, the third gets unit 2.
  int unit = 0;
  if (draw.texture) draw.texture->Bind();
  for (const auto& [name, location, type] : shader.Properties()) {
    if (type == GL_FLOAT) {
      glUniform1f(location, draw.material.GetFloat(name));
    } else if (type == GL_INT) {
      glUniform1i(location, draw.material.GetInt(name));
    } else if (type == GL_FLOAT_VEC4) {
      const Color color = MaterialOverride::Apply(draw.override, draw.material, name) *
                          (name == "_Color" ? draw.tint : kWhite);
      glUniform4fv(location, 1, &color.r);
    } else if (const Sprite* sprite = draw.material.GetTexture(name)) {
      glUniform1i(location, ++unit);
      glActiveTexture(GL_TEXTURE0 + unit);
      sprite->GetTexture().Bind();
      // Unit 0 is made active again because the `Bind` at the top relies on it.
      glActiveTexture(GL_TEXTURE0);
    }
  }
}

void DrawContext::Stroke(const Brush& brush, Vec3 from, Vec3 to, float width, Color color) {
  const Vec3 sight = Normalized(from - view.position);
  // `across` is half the width, at right angles to both the line and the sight; `along` is as long
  // and points towards `to`. The tips thus reach half a width beyond each end.
  const Vec3 across = Normalized(glm::cross(to - from, sight)) * (width / 2);
  const Vec3 along = glm::cross(sight, across);
  const auto corner = [&](Vec3 position) { return PaintVertex{position, {}, color}; };
  const PaintVertex corners[] = {corner(from - along), corner(from + across), corner(to + across),
                                 corner(to + along),   corner(to - across),   corner(from - across)};
  // One triangle for the tail, two for the body and one for the head, with the corners numbered
  // around the outline from the tail's tip.
  constexpr std::uint16_t kIndices[] = {0, 1, 5, 1, 2, 4, 1, 4, 5, 2, 3, 4};
  painter.Triangles(brush, corners, kIndices);
}

}  // namespace rimshot
