/*
 * Draws small scenes through a whole engine and judges the colours of the finished picture. A
 * fixture test calls Load for a scene with a known camera, then At, which takes a fresh Screenshot
 * and looks where the main camera puts a world point. Since At draws again on each call, a change
 * made between two calls shows in the second. Tests that need another screen size build their own
 * engine.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/asset.h"
#include "engine/platform/window/window.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/mesh/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "support/test_engine.h"

namespace rimshot {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kInk = Color::Hex(0x1E1650);

MATCHER_P(LooksLike, expected, "") {
  *result_listener << "it is " << arg.r << ", " << arg.g << ", " << arg.b;
  return glm::length(Vec3(arg.r - expected.r, arg.g - expected.g, arg.b - expected.b)) < 0.08f;
}

class Drawing : public testing::Test {
 protected:
  void Load(const std::string& objects) {
    // The camera stands ten units in front of z = 0, and its black background is what the tests
    // take for nothing drawn.
    engine.LoadScene("- {name: Camera, position: [0, 0, -10], Camera: {background: '000000'}}\n" + objects);
  }
  Color At(Vec3 point) { return Screenshot().At(Camera::Main()->WorldToViewportPoint(point)); }

  TestEngine engine{{.screenSize = {270, 480}}};
};

TEST(Letterbox, HoldsThePictureBetweenItsTwoShapes) {
  // A surface of 1540x960 is cut to 540:960, leaving 500 on either side, and one of 540x1370 to
  // 540:1170, leaving 100 above and below. 540x1000 lies between the two shapes and is used whole.
  const std::pair<Vec2, Rect> cases[] = {{{540, 1000}, {{0, 0}, {540, 1000}}},
                                         {{1540, 960}, {{500, 0}, {1040, 960}}},
                                         {{540, 1370}, {{0, 100}, {540, 1270}}}};
  for (const auto& [surface, picture] : cases)
    EXPECT_EQ(Letterbox(surface), picture) << surface.x << "x" << surface.y;
}

TEST_F(Drawing, MeshesHideEachOtherByDepthAndAreOutlinedAsTheirParentSays) {
  // The slab at z = -3 is nearer than the sphere's front at z = -2. The negative scale reverses
  // the winding of the sphere's triangles, which must not turn it inside out.
  Load(R"(
- MeshRenderer: {material: {shader: unlit}, mesh: {parts: [{shape: Slab, size: [1, 1, 0.2], color: FF0000, at: [0, 0, -3]}]}}
- MaterialOverride: {colors: {_OutlineColor: 0000FF}}
  children:
    - scale: [-1, 1, 1]
      MeshRenderer:
        material: {shader: unlit, colors: {_Skin: 00FF00}, floats: {_OutlineWidth: 0.4}}
        mesh: {parts: [{shape: Sphere, radius: 2, color: _Skin}]})");
  EXPECT_THAT(At({0, 0, 0}), LooksLike(kRed));
  EXPECT_THAT(At({0, 1.5, 0}), LooksLike(kGreen));
  // From ten units away the sphere's edge is seen near y = 2.04, so 2.25 is just outside it, on
  // the outline, and 2.7 is past the outline too.
  EXPECT_THAT(At({0, 2.25, 0}), LooksLike(kBlue));
  EXPECT_THAT(At({0, 2.7, 0}), LooksLike(kBlack));
}

TEST_F(Drawing, ASlicedSpriteKeepsItsCornersAndItsWayUp) {
  Load("- SpriteRenderer: {sprite: button_green, size: [6, 10], pixelsPerUnit: 50}");
  EXPECT_THAT(At({0, 0, 0}), LooksLike(Color::Hex(0x46D655)));
  EXPECT_THAT(At({0, -4.6, 0}), LooksLike(Color::Hex(0x1F9E4B))) << "the lip";
  EXPECT_THAT(At({2.2, 4, 0}), LooksLike(Color::Hex(0x46D655))) << "a stretched corner would leave this out";
  EXPECT_THAT(At({2.95, 4.95, 0}), LooksLike(kBlack));
}

TEST_F(Drawing, ASpriteDrawnAtHalfSizeLoadsHalfItsPictureAndLooksTheSame) {
  // 192x160 canvas pixels shown 86x72 screen pixels large (the camera shows 41.6 pixels a unit).
  Load("- SpriteRenderer: {sprite: button_green, size: [2.08, 1.73]}");
  // The order counts: the small texture must be drawn and measured before GetTexture(1) loads the
  // full one, which is then returned for 0.5 as well. Showing 86 of 192 pixels is a scale of 0.45,
  // so a picture 96 wide is enough.
  const Sprite& sprite = GetAsset<Sprite>("button_green");
  const Picture halved = Screenshot();
  ASSERT_THAT(At({0, 0, 0}), LooksLike(Color::Hex(0x46D655)));
  EXPECT_EQ(sprite.GetTexture(0.5f).Width(), 96);

  const Texture& single = sprite.GetTexture(1);
  EXPECT_EQ(single.Width(), 192);
  EXPECT_EQ(&sprite.GetTexture(0.5f), &single) << "once loaded, the single size serves all below it";
  EXPECT_TRUE(Screenshot().pixels == halved.pixels) << "the single size draws it otherwise";
}

TEST_F(Drawing, AKeptPictureLinesUpWithWhatItShowsAndFollowsItsMaterials) {
  engine.AddData("far: {Material: {shader: unlit, colors: {_Color: FF0000}}}");
  // The sphere ends up at (5, 7, 30) and is seen through (2.5, 3.5) on the picture's plane at z =
  // 10. The two line up because the eye has the camera's own coordinates.
  const std::string scene = R"(
- name: Far
  position: [1, 3, 10]
  KeptPicture: {size: [16, 16], eye: [0, 0, -10], material: {shader: backdrop}}
  children:
    - {position: [4, 4, 20], MeshRenderer: {material: far, mesh: {parts: [{shape: Sphere, radius: 1}]}}})";
  Load(scene);
  EXPECT_THAT(At({5, 7, 30}), LooksLike(kRed));
  EXPECT_THAT(At({5, 8.5, 30}), LooksLike(kBlack));
  Load(scene);
  // The asset is changed after the scene that names it was loaded, so the picture must not have
  // settled on the red in the data.
  GetAsset<Material>("far").SetColor("_Color", kGreen);
  EXPECT_THAT(At({5, 7, 30}), LooksLike(kGreen));
}

TEST(KeptPicture, ALargeOneIsWholeAndTheRightWayUp) {
  TestEngine engine({.screenSize = {540, 960}});  // a picture of some 660x910 pixels, taken in bands
  const auto ball = [](float y, const char* color) {
    return fmt::format(
        "    - {{position: [0, {}, 0], MeshRenderer: {{material: {{shader: unlit}}, mesh: {{parts: "
        "[{{shape: Sphere, radius: 1, color: {}}}]}}}}}}\n",
        y, color);
  };
  engine.LoadScene(
      "- {name: Camera, position: [0, 0, -10], Camera: {background: '000000'}}\n"
      "- position: [0, 0, 10]\n"
      "  KeptPicture: {size: [16, 22], eye: [0, 0, -10], material: {shader: backdrop}}\n"
      "  children:\n" +
      ball(9, "FF0000") + ball(0.5, "00FF00") + ball(-9, "0000FF"));
  const Picture screen = Screenshot();
  // The green ball spans -0.5 to 1.5, off centre, so an upside-down picture would miss it at 1.2.
  // The samples between the balls would show a band put in the wrong place.
  const std::pair<float, Color> cases[] = {{9, kRed},   {1.2f, kGreen}, {0.5f, kGreen}, {-0.2f, kGreen},
                                           {-9, kBlue}, {4.5f, kBlack}, {-4.5f, kBlack}};
  for (const auto& [y, color] : cases) {
    EXPECT_THAT(screen.At(Camera::Main()->WorldToViewportPoint({0, y, 10})), LooksLike(color)) << y;
  }
}

TEST_F(Drawing, AnIconIsAPictureOfItsModelTakenInMidFrame) {
  engine.AddPrefab("flagpole", R"(
MeshRenderer:
  material: {shader: unlit}
  mesh: {parts: [{shape: Sphere, radius: 0.4, at: [0.5, 0, 0], color: 00FF00}]})");
  // Turning the model by 90 degrees takes the ball from (0.5, 0) to (0, 0.5), and a span of 2
  // shown 4 units large doubles that to (0, 1). At (0, -1) the icon is empty and the slab behind
  // must still show.
  Load(R"(
- MeshRenderer: {material: flat, mesh: {parts: [{shape: Slab, size: [20, 20, 0], color: ink}]}}
- SpriteRenderer: {size: 4, sprite: {ModelSprite: {model: "prefab:flagpole", rotation: 90, span: 2}}})");
  EXPECT_THAT(At({0, 1, 0}), LooksLike(kGreen));
  EXPECT_THAT(At({0, -1, 0}), LooksLike(kInk));
  EXPECT_FALSE(GetPrefab("flagpole").Get<MeshRenderer>()->mesh->Uploaded()) << "only its picture needed it";
}

TEST_F(Drawing, AMeshTakenOutOfGlGoesBackWhenItIsDrawn) {
  Load(
      "- MeshRenderer: {material: {shader: unlit}, mesh: {parts: [{shape: Slab, size: [4, 4, 0], color: "
      "FF0000}]}}");
  EXPECT_THAT(At({0, 0, 0}), LooksLike(kRed));
  const Mesh& mesh = *FindFirst<MeshRenderer>()->mesh;
  // Drops the uploaded copy and leaves the mesh itself usable, so the next picture can upload it
  // again.
  mesh.Release();
  EXPECT_FALSE(mesh.Uploaded());
  EXPECT_THAT(At({0, 0, 0}), LooksLike(kRed));
  EXPECT_TRUE(mesh.Uploaded());
}

TEST_F(Drawing, SlantedEdgesAreSmooth) {
  Load("- {rotation: 20, SpriteRenderer: {size: 3}}");
  // One byte in this range is enough: it comes from an edge pixel that mixes the sprite with what
  // is behind it.
  EXPECT_THAT(Screenshot().pixels, testing::Contains(testing::AllOf(testing::Gt(100), testing::Lt(155))));
}

TEST(NewEngine, DrawsAfterAnotherHasGone) {
  // The engine is destroyed at the end of each pass, so graphics objects wrongly kept from the
  // first would show up in the second.
  for (int launch = 0; launch < 2; ++launch) {
    TestEngine engine({.screenSize = {135, 240}});
    engine.LoadScene(
        "[{Camera: {}}, {position: [0, 0, 5], SpriteRenderer: {sprite: panel, color: FF0000, size: 9}}]");
    EXPECT_THAT(Screenshot().At({0.5, 0.5}), LooksLike(kRed));
  }
}

TEST_F(Drawing, CameraConversionsUndoEachOther) {
  Load("");
  Camera& camera = *Camera::Main();
  // Ten units away the view reaches 10 * tan 30 = 5.774 upwards, and 5.774 * 270 / 480 = 3.248 to
  // the side.
  EXPECT_NEAR(camera.ViewportToWorldPoint({0, 0.5, 10}).x, -3.248, 1e-3);
  camera.transform().SetRotation(Euler({10, 20, 30}));
  EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(camera.WorldToScreenPoint({1, 2, 3})), Vec3(1, 2, 3)),
            1e-4);
}

}  // namespace
}  // namespace rimshot
