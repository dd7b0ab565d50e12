/*
 * Applies a colour scheme to a small scene and reads back materials, particles, trails, sprites, a
 * float variable and the fog. A pattern lists which properties to set, and a scheme pairs it with
 * targets and lists of values, one list for each kind of data. Values are matched to the pattern's
 * elements by order within their kind, which is the rule that these tests guard. The reverse
 * direction, taking values from the game into a scheme, uses the same pairing.
 */
#include "presentation/schemes/color_scheme.h"

#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "framework/variables/variable.h"
#include "support/test_engine.h"

namespace rimshot {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

class ColorScheme : public testing::Test {
 protected:
  // For One, the first colour goes to _Color and the second to the particles, since these are the
  // first and second elements of the pattern that take a colour. Two merges One's entry and
  // replaces its target, colours and float, and so keeps the same gradient, sprite and material.
  ColorScheme() {
    engine.AddData(R"(
first: {Material: {}}
second: {Material: {}}
model: {Material: {shader: unlit, floats: {_Fog: 0.5}}}
glow_amount: {FloatVariable: {}}
objects:
  ColorSchemePattern:
    elements:
      - {shaderPropertyName: _Color}
      - {shaderPropertyName: _Flash, materialDataType: FloatData}
      - {elementType: ComponentData}
      - {elementType: ComponentData, particleSystemDataType: TR_ColorGradient}
      - {elementType: MaterialChange, materialChangeType: ChangeSprite}
      - {elementType: MaterialChange}
whole_material: {ColorSchemePattern: {targetType: Material, elements: [{materialDataType: MaterialData}]}}
number: {ColorSchemePattern: {targetType: FloatVariable, elements: [{}]}}
sample:
  ColorSchemeSO:
    elements:
      - {pattern: whole_material, elements: [{tarMat: second, materialData: [model]}]}
      - pattern: objects
        elements:
          - &one {tarGO: One, colorData: [FF0000, 00FF00], floatData: [1], gradientData: [[[0, 0000FF]]],
                  spriteData: [gem], materialData: [model]}
          - {<<: *one, tarGO: Two, colorData: [0000FF, FF0000], floatData: [2]}
      - {pattern: number, elements: [{tarFloat: glow_amount, floatData: [7]}]}
      - {pattern: fog_pattern, elements: [{colorData: [00FF00], floatData: [0.5, 3, 9]}]})");
    // Two has neither particles nor a sprite renderer, so some of its values have nowhere to go.
    // The values after them must still reach the right component.
    engine.LoadScene(R"(
- {name: One, RefConnector: {sceneObjs: [.], materials: [first]}, ParticleSystem: {sprites: [court/disc]}, TrailRenderer: {}, SpriteRenderer: {}}
- {name: Two, RefConnector: {sceneObjs: [.], materials: [second]}, TrailRenderer: {}})");
  }

  TestEngine engine;
};

TEST_F(ColorScheme, HandsEachTargetItsOwnValuesInThePatternsOrderEveryTime) {
  // Applied twice, because a position in the value lists carried over from the first time would
  // hand out the wrong values.
  for (int time = 0; time < 2; ++time) GetAsset<ColorSchemeSO>("sample").SetSchemeToGame();
  const Material &first = GetAsset<Material>("first"), &second = GetAsset<Material>("second");
  EXPECT_EQ(first.GetColor("_Color"), kRed);
  EXPECT_EQ(second.GetColor("_Color"), kBlue);
  EXPECT_EQ(second.GetFloat("_Flash"), 2);
  // The scheme copies the whole model material into second before the objects pattern sets its
  // colour. The shader and _Fog therefore come from model, and _Color from Two's own entry.
  EXPECT_EQ(second.shader, "unlit");
  EXPECT_EQ(second.GetFloat("_Fog"), 0.5f);
  EXPECT_EQ(engine.At<ParticleSystem>("One").startColor, kGreen);
  EXPECT_EQ(engine.At<SpriteRenderer>("One").sprite->name, "gem");
  EXPECT_EQ(engine.At<TrailRenderer>("Two").colorGradient.Evaluate(0), kBlue)
      << "despite its missing particles";
  EXPECT_EQ(engine.At<TrailRenderer>("Two").material->name, "model");
  EXPECT_EQ(GetAsset<FloatVariable>("glow_amount").Value(), 7);
  EXPECT_EQ(Global<RenderSettings>().fogColor, kGreen);
  // The second of the fog's three floats, 0.5, 3 and 9.
  EXPECT_EQ(Global<RenderSettings>().fogStartDistance, 3);
}

TEST_F(ColorScheme, CanTakeTheGamesLookAndBringItBack) {
  auto &sample = GetAsset<ColorSchemeSO>("sample"), &sunset = GetAsset<ColorSchemeSO>("sunset");
  engine.At<ParticleSystem>("One").startColor = kBlue;
  Global<RenderSettings>().fogEndDistance = 77;
  // Overwrites the values held in sample with the present look: blue particles and a fog end of
  // 77. The changes after it, by hand and by another scheme, must not reach them.
  sample.GetSchemeFromGame();
  engine.At<ParticleSystem>("One").startColor = kRed;
  sunset.SetSchemeToGame();
  sample.SetSchemeToGame();
  EXPECT_EQ(engine.At<ParticleSystem>("One").startColor, kBlue);
  EXPECT_EQ(Global<RenderSettings>().fogEndDistance, 77);
  EXPECT_TRUE(sunset.isSame(GetAsset<ColorSchemeSO>("midnight")));
  EXPECT_FALSE(sunset.isSame(sample));
}

TEST_F(ColorScheme, WithTooFewValuesIsRefusedAtLoading) {
  // The fog pattern takes one colour and three floats, and the colour is left out here. Adding the
  // data passes, and the error comes when the asset is first asked for.
  engine.AddData(
      "short: {ColorSchemeSO: {elements: [{pattern: fog_pattern, elements: [{floatData: [1, 2, 3]}]}]}}");
  EXPECT_THROW(GetAsset<ColorSchemeSO>("short"), DataError);
}

}  // namespace
}  // namespace rimshot
