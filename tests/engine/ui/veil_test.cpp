#include "engine/ui/veil.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/render/frame.h"
#include "support/test_engine.h"

namespace rimshot {
namespace {

/// A red stripe four pixels wide is drawn before the veil, a green one after it, as its child.
class VeilTest : public testing::Test {
 protected:
  void Show(float veilAlpha, float groupAlpha = 1) {
    engine.LoadScene(fmt::format(R"(
- {{name: Camera, position: [0, 0, -10], Camera: {{background: '000000'}}}}
- name: Ui
  rect: {{}}
  Canvas: {{}}
  CanvasGroup: {{alpha: {}}}
  children:
    - {{rect: {{size: [16, 2000]}}, Image: {{color: FF0000}}}}
    - name: Veil
      rect: {{anchor: fill}}
      Image: {{color: '0000FF {}'}}
      Veil: {{}}
      children: [{{rect: {{at: [200, 0], size: [16, 2000]}}, Image: {{color: 00FF00}}}}])",
                                 groupAlpha, veilAlpha));
  }

  /// How many pixels of the middle row have some of the channel.
  int Reached(int channel) {
    const Picture picture = Screenshot();
    const auto row = picture.pixels.begin() + std::size_t(picture.height / 2) * picture.width * 4;
    int count = 0;
    for (int x = 0; x < picture.width; ++x) count += row[x * 4 + channel] > 2;
    return count;
  }

  TestEngine engine{{.screenSize = {270, 480}}};
};

TEST_F(VeilTest, WhatAnOpaqueEnoughVeilHidesIsDrawnSmallAndWhatFollowsItSharp) {
  const struct {
    float veil, group;
    bool hides;
  } cases[] = {{0.9f, 1, true}, {0.5f, 1, false}, {0.9f, 0.5f, false}};
  for (const auto& [veil, group, hides] : cases) {
    Show(veil, group);
    EXPECT_EQ(FindFirst<Veil>()->Hides(), hides) << veil << " in a group of " << group;
    const int red = Reached(0);
    if (hides) {
      EXPECT_GT(red, 4) << "drawn at half the width and enlarged, the stripe spreads";
    } else {
      EXPECT_EQ(red, 4) << veil << " in a group of " << group;
    }
    EXPECT_EQ(Reached(1), 4) << veil << " in a group of " << group;
    EXPECT_GT(Reached(2), 200) << "the veil itself";
  }
}

}  // namespace
}  // namespace rimshot
