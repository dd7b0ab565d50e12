/*
 * Draws the children of an object into a texture and shows that on a stretched square. Each `Draw`
 * hashes what lies beneath, and takes the picture again only if the hash differs from the one on
 * the page. The pages live in a global album under the object's name, so objects of the same name
 * share one.
 */
#include "engine/render/kept_picture.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/screen.h"
#include "engine/core/type.h"
#include "engine/render/draw_context.h"
#include "engine/render/mesh/mesh.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"

namespace rimshot {
namespace {

constexpr float kMostPixels = 2048;                // on a side: what every GL ES 3 device can take
constexpr float kNearest = 0.05f, kFarthest = 10;  // as multiples of the window's distance

struct Album {
  struct Page {
    std::size_t fingerprint = 0;
    std::unique_ptr<Texture> picture;
  };

  Album() { square.parts = {{.shape = MeshPart::Kind::Slab}}; }

  std::map<std::string, Page, std::less<>> pages;
  Mesh square;
};

// Inactive children are left out with all beneath them. A disabled renderer counts as 0, but its
// matrix and children still count.
std::size_t FingerprintBeneath(const GameObject& parent) {
  std::size_t hash = 0;
  for (const auto& child : parent.Children()) {
    if (!child->ActiveSelf()) continue;
    const Renderer* renderer = child->Get<Renderer>();
    const std::size_t looks = renderer && renderer->Enabled() ? renderer->Fingerprint() : 0;
    hash = HashOf(hash, looks, child->transform().Matrix(), FingerprintBeneath(*child));
  }
  return hash;
}

// The window must lie ahead of the eye along z. The angle given to `glm::perspective` matters only
// for depth, as the loop replaces both scales. A window 4 wide at distance 10 gets a zoom of 5, so
// its edge, 2 from the middle, lands on 5 * 2 / 10 = 1.
View ViewThrough(Vec3 eye, Vec3 windowCenter, Vec2 windowSize) {
  const Vec3 offset = windowCenter - eye;
  const Vec2 zoom = 2 * offset.z / windowSize;
  Mat4 projection = glm::perspective(kPi / 2, 1.f, offset.z * kNearest, offset.z * kFarthest);
  for (const int axis : {0, 1}) {
    projection[axis][axis] = zoom[axis];
    projection[2][axis] = -zoom[axis] * offset[axis] / offset.z;  // slants the view towards the window
  }
  return {eye, {}, glm::translate(projection, -eye)};
}

}  // namespace

void KeptPicture::Describe(Type<KeptPicture>& type) {
  type.Extends<Renderer>();
  type.Field("size", &KeptPicture::size);
  type.Field("eye", &KeptPicture::eye);
  type.Field("fieldOfView", &KeptPicture::fieldOfView);
  type.Field("material", &KeptPicture::material, Required);
}

void KeptPicture::Draw(DrawContext& context) {
  Album& album = Global<Album>();
  auto& [fingerprint, picture] = album.pages[name()];
  const Vec3 center = transform().Position();
  const float visibleHeight = 2 * (center.z - eye.z) * std::tan(fieldOfView * kDegToRad / 2);
  // At distance 10 and 90 degrees, 20 units are visible; on a screen 1000 pixels high, a window of
  // 4 by 2 then gets 200 by 100.
  const Vec2 pixels = glm::clamp(glm::round(size * Screen::Size().y / visibleHeight), 1.f, kMostPixels);
  const std::size_t current = HashOf(FingerprintBeneath(object()), pixels, center, eye);
  if (!picture || fingerprint != current) {
    picture = std::make_unique<Texture>(pixels.x, pixels.y);
    fingerprint = current;
    // Without `subjectToo` set to false, this object would be gathered and draw itself again
    // without end.
    const DrawContext::Take take{.size = pixels, .subjectToo = false, .depth = false};
    picture->Update(DrawContext::TakePicture(object(), ViewThrough(eye, center, size), take).pixels);
  }
  context.DrawMesh({album.square, *material, glm::scale(transform().Matrix(), Vec3(size, 1)), kWhite, nullptr,
                    picture.get()});
}

}  // namespace rimshot
